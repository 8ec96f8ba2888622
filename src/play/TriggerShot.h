#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace engine {
class Animator;
}

namespace freekick {

// The kick zone, a trigger volume a little ahead of the ball toward the goalkeeper: the ball entering it
// has been shot. The kicker finishes the kick and the shot controller stops live steering unless the
// equipment allows it.
class TriggerShot : public engine::Behaviour {
 public:
  float offset = 1.0f;
  engine::Animator* anim = nullptr;

  // The ball of this turn has entered the kick zone; cleared at every new turn.
  static inline bool ballIsShot = false;
  static inline engine::Event<> OnBallIsShot;
  static void NotifyBallIsShot() { OnBallIsShot.Raise(); }

  void PosToBall();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace freekick
