#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace freekick {

// Shows the player's shot control whenever the watched animation has stopped, and hides it at every
// new turn of the shot controller.
class MuteControl : public engine::Behaviour {
 public:
  engine::GameObject* control = nullptr;
  engine::Animator* anim = nullptr;
  // The shot controller's new-turn event (Shoot::EventDidPrepareNewTurn), set by the play scene: the
  // shot controller builds on this library, so it cannot be named here.
  engine::Event<>* newTurn = nullptr;

  void OffControl();

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
};

}  // namespace freekick
