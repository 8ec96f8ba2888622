#pragma once

#include <map>
#include <string>

#include "engine/sdk/AdUnitSettings.h"
#include "engine/sdk/VideoNetworkSdk.h"

namespace engine::sdk {

// The local second video network: placements that load after initialization, play on the AdScreen
// and answer Finished (played to its end), Skipped (closed before) or Failed (not ready).
class DemoVideoNetwork : public VideoNetworkSdk {
 public:
  struct Settings {
    std::string network = "DemoVideo";
    std::string gameId = "local-demo";
    float initializeDelay = 0.5f;
    std::string defaultPlacement = "video";
    std::map<std::string, AdUnitSettings, std::less<>> placements{
        {"video", {1, 1, 5, 3, true}}, {"rewardedVideo", {1, 1, 15, 0, true, true}}};
    unsigned seed = 1;
  };
  // config.json "sdk": {"videoNetwork": {"gameId", "initializeDelay", "defaultPlacement", "loadDelay",
  // "fillRate", ..., "placements": {"video": {...}, "rewardedVideo": {...}}}}.
  static Settings SettingsFromConfig();

  explicit DemoVideoNetwork(Settings settings);
  ~DemoVideoNetwork() override;

  void Initialize(std::string_view gameId = {}, bool testMode = false) override;
  bool isInitialized() const override { return initialized_; }
  bool IsReady(std::string_view placement = {}) const override;
  void Show(std::string_view placement = {}, std::function<void(ShowResult)> callback = {}) override;

  const std::string& gameId() const { return gameId_; }
  bool testMode() const { return testMode_; }
  const Settings& settings() const { return settings_; }

 private:
  struct Placement {
    AdUnitSettings unit;
    bool loading = false;
    bool loaded = false;
  };
  std::string PlacementName(std::string_view placement) const;
  void Load(const std::string& name);

  Settings settings_;
  FillDice dice_;
  std::map<std::string, Placement, std::less<>> placements_;
  bool initializing_ = false;
  bool initialized_ = false;
  std::string gameId_;
  bool testMode_ = false;
};

}  // namespace engine::sdk
