#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Animator;
}

namespace freekick {

// The kick animation's climax: the kicker holds just before contact while the player swipes. While
// it is live it tells the shot controller whether this turn's kick has reached its climax, so a swipe
// made during the run-up waits for the foot.
class AnimEvents : public engine::Behaviour {
 public:
  engine::Animator* anim = nullptr;
  // This turn's kick has reached its climax; cleared when the kicker is placed for a turn.
  static inline bool climaxReached = false;

  AnimEvents();
  void OnClimax();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace freekick
