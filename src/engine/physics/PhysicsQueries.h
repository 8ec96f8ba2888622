#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Ray.h"

namespace engine {

class Collider;
class PhysicsScene;

// Ray casts and overlap tests against a synced physics scene. Triggers never stop rays; a collider
// counts when its object's layer is in the mask.
class PhysicsQueries {
 public:
  // Rays longer than this are cut to it, to keep Bullet's hit fractions precise.
  static constexpr float kMaxRayDistance = 10000.0f;

  static bool Raycast(PhysicsScene& scene, const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask);
  // Every hit, nearest first.
  static std::vector<RaycastHit> RaycastAll(PhysicsScene& scene, const Ray& ray, float maxDistance,
                                            int layerMask);
  // Colliders (triggers included) whose solid reaches within `radius` of `centre`, in creation order.
  static std::vector<Collider*> OverlapSphere(const PhysicsScene& scene, const Vector3& centre, float radius,
                                              int layerMask);
};

}  // namespace engine
