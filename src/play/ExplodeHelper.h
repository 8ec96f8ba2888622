#pragma once

#include <vector>

#include "play/Box.h"

namespace freekick {

// A box that blows up: pushes rigid bodies away from itself, strongest at its centre and fading to
// nothing at `radius`.
class ExplodeHelper : public Box {
 public:
  float force = 10.0f;
  float radius = 10.0f;

  // One physics step of force on each body (not an impulse), without upward bias.
  void ApplyExplosion(const std::vector<engine::Rigidbody*>& bodies);
};

}  // namespace freekick
