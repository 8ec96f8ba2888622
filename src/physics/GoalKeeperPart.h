#pragma once

#include "engine/core/Behaviour.h"

namespace freekick {

// On each collider of the goalkeeper's figure: the limbs move with the animations, so they cannot
// be parts of one body, and their contacts are handed to the goalkeeper above them.
class GoalKeeperPart : public engine::Behaviour {
 public:
  void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace freekick
