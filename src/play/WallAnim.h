#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Animator;
}

namespace freekick {

// The wall's figures jump when the ball reaches the wall-jump zone.
class WallAnim : public engine::Behaviour {
 public:
  engine::Animator* anim = nullptr;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Jump();
};

}  // namespace freekick
