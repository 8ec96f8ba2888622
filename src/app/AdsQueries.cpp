/*
 * Lets a scenario read the state of the adverts and see their events. Each query looks up the
 * mediator, the sheet reader or the house advert at the moment it is asked, so registration may
 * come before these exist. The event handlers work the other way: they listen to the mediator's
 * static events and pass each one to the current scenario runner.
 */
#include "app/AdsQueries.h"

#include <nlohmann/json.hpp>

#include <string>

#include "ads/Adman.h"
#include "ads/AdmanReader.h"
#include "ads/AdsVarlopManager.h"
#include "app/ScenarioRunner.h"
#include "engine/core/GameObject.h"

namespace freekick {
namespace {

using Answer = std::optional<std::string>;

std::string Flag(bool value) {
  return value ? "True" : "False";
}

void EmitEvent(const nlohmann::ordered_json& event) {
  // Without a running scenario the event is dropped.
  if (ScenarioRunner* runner = ScenarioRunner::Current()) runner->Emit(event);
}

// Makes a read-only query that ignores its argument. It takes a plain function pointer, so the
// lambdas given to it cannot capture anything.
ScenarioRunner::Query Read(Answer (*get)()) {
  return {false, [get](const std::string&) { return get(); }, {}};
}

Answer Mediation(const std::string& which) {
  const AdmanReader* reader = AdmanReader::instance;
  if (!reader) return std::nullopt;
  // There are two ways to have no list: an unknown name leaves the pointer null, and a known list
  // may not be set yet. Both give no answer, while a list that is set but empty answers with the
  // empty text.
  const std::optional<std::vector<AdmanReader::networks>>* list =
      which == "banner"       ? &reader->bannerMediation
      : which == "rewarded"   ? &reader->rewardedMediation
      : which == "fullScreen" ? &reader->fullScreenMediation
                              : nullptr;
  if (!list || !*list) return std::nullopt;
  std::string names;
  for (AdmanReader::networks n : **list) {
    if (!names.empty()) names += ",";
    names += AdmanReader::NetworkName(n);
  }
  return names;
}

AdsVarlopManager* HouseAdvert() {
  // Searched for on every query, so no pointer is kept that could outlive the object.
  return Adman::instance ? Adman::instance->GetComponentInChildren<AdsVarlopManager>() : nullptr;
}

}  // namespace

void RegisterAdsQueries() {
  ScenarioRunner::RegisterQuery("adsInitialized", Read([]() -> Answer {
                                  return Flag(Adman::instance && Adman::instance->initialized());
                                }));
  ScenarioRunner::RegisterQuery("sheetVersion", Read([]() -> Answer {
                                  // No reader means no answer, which a scenario can tell apart
                                  // from version 0.
                                  if (!AdmanReader::instance) return std::nullopt;
                                  return std::to_string(AdmanReader::instance->sheetVersion);
                                }));
  ScenarioRunner::RegisterQuery("mediation", {true, Mediation, {}});
  ScenarioRunner::RegisterQuery("bannerNetwork", Read([]() -> Answer {
                                  if (!Adman::instance) return std::nullopt;
                                  return AdmanReader::NetworkName(Adman::instance->GetCurrentBanner());
                                }));
  ScenarioRunner::RegisterQuery("adWait", Read([]() -> Answer {
                                  // The wait is reported only once the mediator is initialized;
                                  // before that there is no answer.
                                  if (!Adman::instance || !Adman::instance->initialized())
                                    return std::nullopt;
                                  return std::to_string(Adman::instance->adWait());
                                }));
  ScenarioRunner::RegisterQuery("houseAdIndex",
                                Read([]() -> Answer { return std::to_string(AdsVarlopManager::index()); }));
  ScenarioRunner::RegisterQuery("houseAdVisible", Read([]() -> Answer {
                                  const AdsVarlopManager* house = HouseAdvert();
                                  // A missing mediator or house advert reads as "False", not as a
                                  // missing answer.
                                  return Flag(house && house->isVisible);
                                }));

  // Registered once for the process; the connections live as long as it does.
  static engine::Connection shown, rewarded;
  // A second call would otherwise add the handlers again and write each event line twice.
  if (shown.connected()) return;
  shown = Adman::OnShowAd.Add([](const std::string& format, AdmanReader::networks network) {
    EmitEvent({{"event", "ad"}, {"format", format}, {"network", AdmanReader::NetworkName(network)}});
  });
  rewarded = Adman::OnGetReward.Add([] {
    // The reward event carries no network, so the mediator is asked while the event is being
    // handled; with no mediator the line names `none`.
    const AdmanReader::networks network =
        Adman::instance ? Adman::instance->rewardedNetwork() : AdmanReader::networks::none;
    EmitEvent({{"event", "adReward"}, {"network", AdmanReader::NetworkName(network)}});
  });
}

}  // namespace freekick
