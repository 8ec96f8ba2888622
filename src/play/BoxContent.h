#pragma once

#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class Rigidbody;
}

namespace freekick {

// The root of a box group: the rigid bodies of its boxes, each a child of the root. A box leaves the
// list when it is destroyed.
class BoxContent : public engine::Behaviour {
 public:
  std::vector<engine::Rigidbody*> boxes;

  // Frozen boxes stand still and let the ball through (kinematic, trigger colliders); released ones fall
  // and stop the ball.
  void SetFrozen(bool frozen);
};

}  // namespace freekick
