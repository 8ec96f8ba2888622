#pragma once

#include <array>
#include <string>

#include "engine/sdk/AdUnitSettings.h"
#include "engine/sdk/AdsSdk.h"

namespace engine::sdk {

// The local advertising network: it serves its own adverts on the AdScreen (interstitials and
// rewarded videos) and a banner strip, with load delays, fill rates and lengths from its settings.
// A rewarded video counts as completed only when it played to its end; closing it earlier is a skip.
class DemoAdNetwork : public AdsSdk {
 public:
  struct Settings {
    std::string network = "Demo";
    AdUnitSettings banner{1, 1, 0, -1, true};
    AdUnitSettings interstitial{1, 1, 5, 3, true};
    AdUnitSettings rewarded{1, 1, 15, 0, true, true};
    // A shown advert is loaded again by the network itself.
    bool reloadAfterShow = true;
    unsigned seed = 1;
  };
  // config.json "sdk": {"ads": {"loadDelay", "fillRate", ..., "banner": {...}, "interstitial": {...},
  // "rewarded": {...}}}: the values at the top apply to every kind unless the kind sets its own.
  static Settings SettingsFromConfig();

  explicit DemoAdNetwork(Settings settings);
  ~DemoAdNetwork() override;

  void Load(AdKind kind) override;
  bool IsLoaded(AdKind kind) const override;
  bool Show(AdKind kind) override;
  void ShowBanner(BannerPosition position = BannerPosition::Bottom,
                  BannerSize size = BannerSize::Smart) override;
  void HideBanner() override;
  void DestroyBanner() override;
  bool isBannerVisible() const override { return bannerVisible_; }

  // What the banner strip draws.
  BannerPosition bannerPosition() const { return bannerPosition_; }
  BannerSize bannerSize() const { return bannerSize_; }
  bool IsLoading(AdKind kind) const { return unit(kind).loading; }
  const Settings& settings() const { return settings_; }

 private:
  struct Unit {
    bool loading = false;
    bool loaded = false;
  };
  Unit& unit(AdKind kind) { return units_[static_cast<size_t>(kind)]; }
  const Unit& unit(AdKind kind) const { return units_[static_cast<size_t>(kind)]; }
  const AdUnitSettings& unitSettings(AdKind kind) const;
  AdInfo Info(AdKind kind) const;
  void LoadFinished(AdKind kind);
  void Ended(AdKind kind, bool watched);

  Settings settings_;
  FillDice dice_;
  std::array<Unit, 3> units_{};
  bool bannerWanted_ = false;
  bool bannerVisible_ = false;
  BannerPosition bannerPosition_ = BannerPosition::Bottom;
  BannerSize bannerSize_ = BannerSize::Smart;
};

}  // namespace engine::sdk
