#pragma once

#include "engine/core/Behaviour.h"

namespace freekick {

// The hidden second goalkeeper: it plays the dive the real one is about to make, so the real one
// can read how long that dive lasts. Its reach values are the plain dive's reach to each side.
class GoalKeeperClone : public engine::Behaviour {
 public:
  engine::Transform* _pointLeft = nullptr;
  engine::Transform* _pointRight = nullptr;
  float nearDistanceLeft = 0.0f;
  float nearDistanceRight = 0.0f;
};

}  // namespace freekick
