#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Animator;
}

namespace freekick {

// The kick animation's climax: the kicker holds just before contact while the player swipes.
class AnimEvents : public engine::Behaviour {
 public:
  engine::Animator* anim = nullptr;

  AnimEvents();
  void OnClimax();

  void Awake() override;
};

}  // namespace freekick
