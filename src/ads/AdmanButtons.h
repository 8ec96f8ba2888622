#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Text;
}

namespace freekick {

// The developer panel of the mediator: a button per request and a counter of rewards received. Its
// operations are registered by name for the panel's buttons.
class AdmanButtons : public engine::Behaviour {
 public:
  engine::Text* reward = nullptr;

  void ShowBanner();
  void HideBanner();
  void ShowInterstitial();
  void ShowNetworkA();
  void ShowNetworkB();
  void ShowRewardedVideo();
  void AddReward();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace freekick
