#pragma once

#include <algorithm>

namespace engine {

enum class PhysicMaterialCombine { Average, Minimum, Maximum, Multiply };

// Surface response of a collider. When two colliders touch, each value is combined with the mode of
// higher priority of the two (Average < Minimum < Multiply < Maximum).
struct PhysicMaterial {
  float bounciness = 0;
  float dynamicFriction = 0.6f;
  // Kept for authored data; Bullet has one friction coefficient, so contacts use dynamicFriction.
  float staticFriction = 0.6f;
  PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;
  PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
};

inline float CombineMaterialValues(float a, PhysicMaterialCombine modeA, float b,
                                   PhysicMaterialCombine modeB) {
  auto priority = [](PhysicMaterialCombine m) {
    switch (m) {
      case PhysicMaterialCombine::Average:
        return 0;
      case PhysicMaterialCombine::Minimum:
        return 1;
      case PhysicMaterialCombine::Multiply:
        return 2;
      case PhysicMaterialCombine::Maximum:
        return 3;
    }
    return 0;
  };
  switch (priority(modeA) >= priority(modeB) ? modeA : modeB) {
    case PhysicMaterialCombine::Minimum:
      return std::min(a, b);
    case PhysicMaterialCombine::Maximum:
      return std::max(a, b);
    case PhysicMaterialCombine::Multiply:
      return a * b;
    case PhysicMaterialCombine::Average:
      break;
  }
  return (a + b) * 0.5f;
}

}  // namespace engine
