#pragma once

#include <cmath>
#include <initializer_list>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Ray.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
  Vector3 point{0, 0, 0};
  Vector3 normal{0, 0, 0};
  float distance = 0;
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;
  // The hit rigidbody's transform when there is one, else the collider's.
  Transform* transform = nullptr;
};

// Queries and settings of the current world's physics (World::Current()). Without a world they find
// nothing.
class Physics {
 public:
  static constexpr int kAllLayers = ~0;
  static constexpr int kDefaultRaycastLayers = ~(1 << 2);

  // The nearest hit of a solid (non-trigger) collider within maxDistance whose layer is in the mask.
  // Rays longer than 10 km are cut to that length.
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = INFINITY,
                      int layerMask = kDefaultRaycastLayers);
  static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                      float maxDistance = INFINITY, int layerMask = kDefaultRaycastLayers);
  // Every solid collider the ray meets, nearest first.
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = INFINITY,
                                            int layerMask = kDefaultRaycastLayers);
  // Triggers included, in the order the colliders came to life.
  static std::vector<Collider*> OverlapSphere(const Vector3& centre, float radius,
                                              int layerMask = kAllLayers);
  static Vector3 gravity();
  static void SetGravity(const Vector3& gravity);
  // Contacts between the two stop (or resume). Both must be live; the setting ends when either leaves
  // the physics world. The solid colliders of one rigidbody share a Bullet body, so ignoring one of
  // them ignores that whole body.
  static void IgnoreCollision(Collider* a, Collider* b, bool ignore = true);
  static bool GetIgnoreCollision(Collider* a, Collider* b);
};

}  // namespace engine
