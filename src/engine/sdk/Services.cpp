/*
 * Keeps one owning slot per SDK in a single static struct. A getter that finds its slot empty
 * fills it with the local implementation and returns a reference to what the slot holds.
 * Installing moves the new SDK into its slot and destroys the previous one, so a reference taken
 * earlier must not be used after an Install or a Reset.
 */
#include "engine/sdk/Services.h"

#include "engine/sdk/DemoAdNetwork.h"
#include "engine/sdk/DemoVideoNetwork.h"
#include "engine/sdk/LocalAnalytics.h"
#include "engine/sdk/LocalGameServices.h"

namespace engine::sdk {
namespace {
struct Installed {
  std::unique_ptr<AdsSdk> ads;
  std::unique_ptr<VideoNetworkSdk> video;
  std::unique_ptr<GameServicesSdk> gameServices;
  std::unique_ptr<AnalyticsSdk> analytics;
  std::unique_ptr<AnalyticsSdk> secondaryAnalytics;
};

Installed& I() {
  // Built on the first call and kept until exit, when the SDKs still held are destroyed with it.
  static Installed installed;
  return installed;
}

template <class T, class Make>
T& OrMake(std::unique_ptr<T>& slot, Make make) {
  // A slot also counts as empty after a null pointer was installed, so the next use makes the
  // local SDK.
  if (!slot) slot = make();
  return *slot;
}
}  // namespace

AdsSdk& Services::ads() {
  return OrMake(I().ads, [] { return std::make_unique<DemoAdNetwork>(DemoAdNetwork::SettingsFromConfig()); });
}

VideoNetworkSdk& Services::videoNetwork() {
  return OrMake(I().video,
                [] { return std::make_unique<DemoVideoNetwork>(DemoVideoNetwork::SettingsFromConfig()); });
}

GameServicesSdk& Services::gameServices() {
  return OrMake(I().gameServices,
                [] { return std::make_unique<LocalGameServices>(LocalGameServices::SettingsFromConfig()); });
}

AnalyticsSdk& Services::analytics() {
  return OrMake(I().analytics,
                [] { return std::make_unique<LocalAnalytics>(LocalAnalytics::FileFromConfig()); });
}

AnalyticsSdk& Services::secondaryAnalytics() {
  return OrMake(I().secondaryAnalytics, [] { return std::make_unique<LocalAnalytics>(""); });
}

void Services::Install(std::unique_ptr<AdsSdk> sdk) {
  I().ads = std::move(sdk);
}
void Services::Install(std::unique_ptr<VideoNetworkSdk> sdk) {
  I().video = std::move(sdk);
}
void Services::Install(std::unique_ptr<GameServicesSdk> sdk) {
  I().gameServices = std::move(sdk);
}
void Services::Install(std::unique_ptr<AnalyticsSdk> sdk) {
  I().analytics = std::move(sdk);
}
void Services::InstallSecondaryAnalytics(std::unique_ptr<AnalyticsSdk> sdk) {
  I().secondaryAnalytics = std::move(sdk);
}

void Services::Reset() {
  // Assigning an empty struct destroys the held SDKs in member order, ads first and secondary
  // analytics last.
  I() = Installed{};
}

}  // namespace engine::sdk
