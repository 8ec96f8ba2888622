#pragma once

#include <string>

#include "engine/core/Event.h"

namespace engine::sdk {

enum class AdKind { Banner, Interstitial, Rewarded };
enum class BannerPosition { Bottom, Top };
enum class BannerSize { Smart, Standard };

// Which advert an event is about.
struct AdInfo {
  std::string network;
  std::string placement;
  AdKind kind = AdKind::Interstitial;
};

// The advertising SDK that wraps several networks: banners, interstitials and rewarded videos.
// Adverts load asynchronously; a shown full-screen advert is used up and must be loaded again.
class AdsSdk {
 public:
  virtual ~AdsSdk() = default;

  virtual void Initialize() {}

  // Interstitials and rewarded videos.
  virtual void Load(AdKind kind) = 0;
  virtual bool IsLoaded(AdKind kind) const = 0;
  // False, showing nothing, when none is loaded or another full-screen advert is on screen.
  virtual bool Show(AdKind kind) = 0;

  // A banner shows as soon as it has loaded (loading it first when needed) until hidden.
  virtual void ShowBanner(BannerPosition position = BannerPosition::Bottom,
                          BannerSize size = BannerSize::Smart) = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;
  virtual bool isBannerVisible() const = 0;

  Event<const AdInfo&> OnAdLoaded;
  Event<const AdInfo&> OnAdFailed;  // a load that found no advert
  Event<const AdInfo&> OnAdOpened;
  // A rewarded video watched to the end, or closed before it; raised before OnAdClosed.
  Event<const AdInfo&> OnRewardedCompleted;
  Event<const AdInfo&> OnRewardedSkipped;
  // Any full-screen advert (interstitial or rewarded) left the screen.
  Event<const AdInfo&> OnAdClosed;
};

}  // namespace engine::sdk
