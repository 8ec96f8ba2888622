#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/BodyRecord.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/ColliderRecord.h"
#include "engine/physics/PairFilter.h"

namespace engine {

class Collider;
class Rigidbody;

// The live colliders and rigidbodies of one world and their Bullet objects, kept in step with the
// scene: what game code changed is rebuilt or pushed before a step or a query, and dynamic bodies'
// poses are written back after a step. Records are kept in creation order so runs repeat exactly.
class PhysicsScene {
 public:
  PhysicsScene();
  ~PhysicsScene();
  PhysicsScene(const PhysicsScene&) = delete;
  PhysicsScene& operator=(const PhysicsScene&) = delete;

  void AddCollider(Collider& collider);
  void RemoveCollider(Collider& collider);
  // Geometry, centre or trigger flag changed.
  void ColliderChanged(Collider& collider);
  void AddBody(Rigidbody& rigidbody);
  void RemoveBody(Rigidbody& rigidbody);
  // A setting that needs the body rebuilt (mass, kinematic flag, detection mode) changed.
  void BodyChanged(Rigidbody& rigidbody);
  void BodySettingsChanged(Rigidbody& rigidbody);

  // Rebuilds what changed and pushes what game code moved; queries call it too.
  void Sync();
  // The same just before a step, which refreshes the bounds of awake objects itself.
  void SyncForStep();
  // Applies pending kinematic moves and steps Bullet once.
  void Step(float dt);
  // Writes moved bodies' poses to their transforms.
  void Pull();

  Vector3 gravity() const { return gravity_; }
  void SetGravity(const Vector3& gravity);
  bool SetIgnored(const Collider& a, const Collider& b, bool ignore);
  bool IsIgnored(const Collider& a, const Collider& b) const;

  // Told just before a collider's record goes, so nothing keeps pointing at it.
  void SetRemovalListener(std::function<void(const ColliderRecord&)> listener) {
    onRemove_ = std::move(listener);
  }

  BulletWorld& bullet() { return *bullet_; }
  const std::vector<std::unique_ptr<ColliderRecord>>& colliders() const { return colliders_; }
  const std::vector<std::unique_ptr<BodyRecord>>& bodies() const { return bodies_; }

 private:
  BodyRecord* FindBodyFor(const Collider& collider) const;
  void Attach(ColliderRecord& record);
  void Detach(ColliderRecord& record);
  void BuildOwnObject(ColliderRecord& record);
  void DestroyOwnObject(ColliderRecord& record);
  void RebuildBody(BodyRecord& record);
  void DetectMoves();
  void RebuildDirty();
  void PushOwnObjects(bool anyMoved);
  void PushCarriedTrigger(ColliderRecord& record);
  void PushMovedStatic(ColliderRecord& record);
  void PushBodies();
  void WakeBodiesNear(const btCollisionObject& moved, const btVector3& oldMin, const btVector3& oldMax);
  bool HasBodyAbove(const BodyRecord& record) const;
  void SortPullOrder();
  void MarkDirty(ColliderRecord& record);
  void MarkDirty(BodyRecord& record);

  // Declared first so it outlives nothing that points into it: the destructor empties it first.
  std::unique_ptr<BulletWorld> bullet_;
  std::vector<std::unique_ptr<ColliderRecord>> colliders_;
  std::vector<std::unique_ptr<BodyRecord>> bodies_;
  std::vector<BodyRecord*> pullOrder_;
  PairFilter filter_;
  std::function<void(const ColliderRecord&)> onRemove_;
  Vector3 gravity_{0, -9.81f, 0};
  std::uint32_t nextId_ = 1;
  // Transform::poseChanges() when the scene last caught up with every transform; while it is the same,
  // nothing game code could have moved needs looking at.
  std::uint64_t posesSeen_ = ~std::uint64_t{0};
  bool anyDirty_ = false;
  bool stepping_ = false;
  bool pullOrderDirty_ = false;
};

}  // namespace engine
