#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Button;
}

namespace freekick {

// One more life for a rewarded video; the button shows only while a video is ready.
class LivesReward : public engine::Behaviour {
 public:
  engine::Button* button = nullptr;

  void ShowAd();
  void GetReward();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace freekick
