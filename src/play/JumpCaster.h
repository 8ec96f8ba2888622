#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace freekick {

// The wall-jump zone in front of the wall: the wall jumps when the ball comes.
class JumpCaster : public engine::Behaviour {
 public:
  static inline engine::Event<> OnWallJump;
  static void NotifyWallJump() { OnWallJump.Raise(); }

  JumpCaster();
  // Called by name from the wall's animations: a jump without a ball.
  void CastJump() { NotifyWallJump(); }

  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace freekick
