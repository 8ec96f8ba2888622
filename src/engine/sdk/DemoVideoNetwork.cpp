/*
 * Simulates a video network whose placements load only after a delayed initialization. The
 * placements_ map holds each placement's settings and load state; Load fills it through the
 * scheduler and the dice, and Show plays a loaded placement on AdScreen. When the advert ends, the
 * caller is answered first and the placement then loads again.
 */
#include "engine/sdk/DemoVideoNetwork.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Config.h"
#include "engine/sdk/AdScreen.h"
#include "engine/sdk/RealTimeScheduler.h"

namespace engine::sdk {

DemoVideoNetwork::Settings DemoVideoNetwork::SettingsFromConfig() {
  Settings s;
  RecordReader video = Config::Section("sdk").Child("videoNetwork");
  video.Read("network", s.network);
  video.Read("gameId", s.gameId);
  video.Read("initializeDelay", s.initializeDelay);
  video.Read("defaultPlacement", s.defaultPlacement);
  int seed = static_cast<int>(s.seed);
  if (video.Read("seed", seed)) s.seed = static_cast<unsigned>(seed);
  RecordReader placements = video.Child("placements");
  // Must run before the loop below, which takes these merged values as the base for a placement's
  // own.
  for (auto& [name, unit] : s.placements) unit = AdUnitSettings::Read(video, unit);
  for (const auto& [name, value] : placements.data().items()) {
    // A name without built-in settings starts from the plain AdUnitSettings defaults: with a
    // shared length of 8 and a new placement that sets only skipAfter to 2, it plays 8 seconds,
    // may be skipped after 2 and keeps the default loadDelay of 1.
    const AdUnitSettings base =
        s.placements.count(name) ? s.placements[name] : AdUnitSettings::Read(video, {});
    s.placements[name] = AdUnitSettings::Read(placements.Child(name), base);
  }
  return s;
}

DemoVideoNetwork::DemoVideoNetwork(Settings settings)
    : settings_(std::move(settings)), dice_(settings_.seed) {
  for (const auto& [name, unit] : settings_.placements) placements_[name].unit = unit;
}

DemoVideoNetwork::~DemoVideoNetwork() {
  AdScreen::Discard(this);
  RealTimeScheduler::Cancel(this);
}

void DemoVideoNetwork::Initialize(std::string_view gameId, bool testMode) {
  // A repeated call is ignored whole, including its game id and test mode.
  if (initialized_ || initializing_) return;
  initializing_ = true;
  gameId_ = gameId.empty() ? settings_.gameId : std::string(gameId);
  testMode_ = testMode;
  RealTimeScheduler::After(this, settings_.initializeDelay, [this] {
    initializing_ = false;
    initialized_ = true;
    Log::Infof("{} initialized with game id {}{}", settings_.network, gameId_,
               testMode_ ? " (test mode)" : "");
    // Load finds every one of these names already in the map, so it inserts nothing while the loop
    // walks it.
    for (const auto& [name, placement] : placements_) Load(name);
  });
}

std::string DemoVideoNetwork::PlacementName(std::string_view placement) const {
  return placement.empty() ? settings_.defaultPlacement : std::string(placement);
}

void DemoVideoNetwork::Load(const std::string& name) {
  Placement& p = placements_[name];
  if (p.loading || p.loaded) return;
  p.loading = true;
  // The name is captured by copy and looked up again when the timer fires, so the callback does
  // not depend on the caller's string.
  RealTimeScheduler::After(this, p.unit.loadDelay, [this, name] {
    Placement& q = placements_[name];
    q.loading = false;
    q.loaded = dice_.Fills(q.unit.fillRate);
    if (!q.loaded) Log::Infof("{} placement {}: no fill", settings_.network, name);
  });
}

bool DemoVideoNetwork::IsReady(std::string_view placement) const {
  // Looked up with find, so asking about an unknown placement does not create it.
  auto it = placements_.find(PlacementName(placement));
  return initialized_ && it != placements_.end() && it->second.loaded;
}

void DemoVideoNetwork::Show(std::string_view placement, std::function<void(ShowResult)> callback) {
  const std::string name = PlacementName(placement);
  auto answer = [callback](ShowResult result) {
    if (callback) callback(result);
  };
  if (!IsReady(name)) {
    Log::Warningf("{} placement {} is not ready", settings_.network, name);
    answer(ShowResult::Failed);
    return;
  }
  // IsReady has just found this name, so the iterator is valid.
  Placement& p = placements_.find(name)->second;
  const bool opened = AdScreen::Open(
      this, {settings_.network, name, p.unit.rewarded ? AdKind::Rewarded : AdKind::Interstitial}, p.unit,
      [this, name, answer](bool watched) {
        answer(watched ? ShowResult::Finished : ShowResult::Skipped);
        Load(name);
      });
  if (!opened) {
    answer(ShowResult::Failed);
    return;
  }
  // Cleared only after the screen opened; when it refuses, the caller gets Failed and the advert
  // stays loaded.
  p.loaded = false;
}

}  // namespace engine::sdk
