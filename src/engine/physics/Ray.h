#pragma once

#include "engine/core/Math.h"

namespace engine {

// A half-line in world space. `direction` is expected to be unit length; the queries normalise it anyway.
struct Ray {
  Vector3 origin{0, 0, 0};
  Vector3 direction{0, 0, 1};

  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
