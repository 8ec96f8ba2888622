#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Rigidbody;
}

namespace freekick {

// The ball mesh's roll: it spins about its own x axis in proportion to how fast the ball travels.
class BallTurn : public engine::Behaviour {
 public:
  engine::Rigidbody* rg = nullptr;
  // Degrees of spin per metre of travel.
  float speed = 80.0f;

  void Awake() override;
  void Update() override;
};

}  // namespace freekick
