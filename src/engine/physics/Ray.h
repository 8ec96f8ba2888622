#pragma once

#include "engine/core/Math.h"

namespace engine {

struct Ray {
  Vector3 origin;
  Vector3 direction;  // normalised
  Vector3 GetPoint(float d) const { return origin + direction * d; }
};

}  // namespace engine
