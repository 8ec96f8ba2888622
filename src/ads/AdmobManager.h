#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/sdk/AdsSdk.h"

namespace freekick {

// The mediator's way to the advertising SDK that serves AdMob: banners, full-screen adverts and
// rewarded videos. Turns a rewarded video watched to the end into the mediator's reward.
class AdmobManager : public engine::Behaviour {
 public:
  engine::sdk::BannerSize size = engine::sdk::BannerSize::Smart;
  engine::sdk::BannerPosition anchor = engine::sdk::BannerPosition::Bottom;

  void ShowBanner();
  void HideBanner();
  void DestroyBanner();
  void LoadInterstitial();
  void StartInterstitial();
  bool IsInterstitialReady() const;
  void ShowInterstitial();
  void LoadRewarded();
  void StartRewarded();
  bool IsRewardedVideoReady() const;
  void ShowRewarded();
  void AntePreLoadAd();

  void HandleOnInterstitialClosed(const engine::sdk::AdInfo& info);
  void HandleOnRewardedClosed(const engine::sdk::AdInfo& info);
  void GetReward(const engine::sdk::AdInfo& info);

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  engine::Routine PreLoad();
};

}  // namespace freekick
