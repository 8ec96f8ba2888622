#pragma once

#include "engine/core/Behaviour.h"
#include "engine/sdk/VideoNetworkSdk.h"

namespace freekick {

// The mediator's way to the second video network: full-screen adverts on its default placement and
// rewarded videos on "rewardedVideo"; only a video played to its end reaches the mediator's reward.
class VideoNetManager : public engine::Behaviour {
 public:
  static constexpr const char* kRewardedPlacement = "rewardedVideo";

  void Initialize();
  bool IsInterstitialReady() const;
  bool IsRewardedReady() const;
  void ShowSimpleAd();
  void ShowRewardedAd();
  void HandleShowResult(engine::sdk::ShowResult result);

  void Start() override;
};

}  // namespace freekick
