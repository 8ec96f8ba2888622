#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace engine {
class Animator;
}

namespace freekick {

// The kicker's run-up: at every new turn it clears the last swipe and pulls the "Kick" trigger, the
// first time of the scene 0.75 s late so the player sees the set-up. The kick animation calls the
// hold operations by name.
class AnimController : public engine::Behaviour {
 public:
  static constexpr float kFirstKickDelay = 0.75f;

  float delay = 0.0f;
  engine::Animator* anim = nullptr;
  bool firstInit = false;

  // Every enabled kicker kicks when it is raised.
  static inline engine::Event<> actionKick;
  static void DoKick() { actionKick.Raise(); }

  AnimController();

  void PosToBall();
  void Kick();
  // Animation events.
  void WaitToStop();
  void SlowAnim();
  void WaitSimulation();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine WaitToStopRoutine();
  engine::Routine SlowAnimRoutine();
  engine::Routine WaitSimulationRoutine();
};

}  // namespace freekick
