#pragma once

#include <memory>

#include "engine/sdk/AdsSdk.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "engine/sdk/GameServicesSdk.h"
#include "engine/sdk/VideoNetworkSdk.h"

namespace engine::sdk {

// Where the game reaches its SDKs. Until something else is installed each seam holds its local
// implementation, made from config.json on first use. Installing replaces the SDK at once: handlers
// subscribed to the old one's events are not carried over.
class Services {
 public:
  static AdsSdk& ads();
  static VideoNetworkSdk& videoNetwork();
  static GameServicesSdk& gameServices();
  static AnalyticsSdk& analytics();
  // The second analytics SDK, which the game only initializes.
  static AnalyticsSdk& secondaryAnalytics();

  static void Install(std::unique_ptr<AdsSdk> sdk);
  static void Install(std::unique_ptr<VideoNetworkSdk> sdk);
  static void Install(std::unique_ptr<GameServicesSdk> sdk);
  static void Install(std::unique_ptr<AnalyticsSdk> sdk);
  static void InstallSecondaryAnalytics(std::unique_ptr<AnalyticsSdk> sdk);
  // Drops every installed SDK; the local ones are made again on next use.
  static void Reset();
};

}  // namespace engine::sdk
