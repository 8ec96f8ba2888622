#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/WorldSystem.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Ray.h"

namespace engine {

class Collider;
class ContactReporter;
class PhysicsScene;
class Rigidbody;
class World;

// The physics of one world, stepped with the world's fixed steps (0.008 s of game time). Each step:
// push the transforms game code moved (static and kinematic colliders, teleported bodies), step Bullet
// once, write the dynamic bodies' poses to their transforms (world poses, so parents are taken into account),
// then call the contact and trigger callbacks of both sides in a fixed order.
//
// Callbacks go to every live component of the collider's object, and of its rigidbody's object when
// that is another one, enabled or not (so a callback can enable a behaviour). Collision calls come
// first, then trigger calls, each in the order of the pairs' collider creation. A collider that leaves
// the physics world (disabled, deactivated, destroyed, or switched between solid and trigger) drops its
// pairs: no exit call follows for either side, and its calls still due in that step are skipped. Pairs
// of sleeping bodies keep their stay calls.
class PhysicsWorld : public WorldSystem {
 public:
  explicit PhysicsWorld(World& world);
  ~PhysicsWorld() override;

  int order() const override { return 0; }
  void FixedStep(double dt) override;

  Vector3 gravity() const;
  void SetGravity(const Vector3& gravity);
  bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask);
  std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, int layerMask);
  std::vector<Collider*> OverlapSphere(const Vector3& centre, float radius, int layerMask);
  void IgnoreCollision(Collider& a, Collider& b, bool ignore);
  bool GetIgnoreCollision(const Collider& a, const Collider& b) const;

  size_t colliderCount() const;
  size_t bodyCount() const;
  // Collider pairs touching after the last step.
  size_t touchingPairCount() const;

  // The Bullet side, for benchmarks that compare a step against Bullet alone.
  PhysicsScene& scene() { return *scene_; }

  // Used by the components as they go live and stop being live, or change.
  void Register(Collider& collider);
  void Unregister(Collider& collider);
  void Refresh(Collider& collider);
  void Register(Rigidbody& rigidbody);
  void Unregister(Rigidbody& rigidbody);
  void Refresh(Rigidbody& rigidbody);
  void RefreshSettings(Rigidbody& rigidbody);

 private:
  std::unique_ptr<PhysicsScene> scene_;
  std::unique_ptr<ContactReporter> reporter_;
};

}  // namespace engine
