#pragma once

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/ColliderRecord.h"
#include "engine/physics/PoseStamp.h"

namespace engine {

class Rigidbody;

// What the physics world keeps for one live rigidbody.
struct BodyRecord {
  // Tags the user index of a Bullet rigid body owned by a body record.
  static constexpr int kTag = 2;

  Rigidbody* rigidbody = nullptr;
  std::uint32_t id = 0;
  std::unique_ptr<btRigidBody> body;
  // The body's shape: one collider's shape, a compound of its parts, or empty.
  std::unique_ptr<btCollisionShape> shape;
  std::vector<std::unique_ptr<btCollisionShape>> partShapes;
  // Solid colliders in compound child order, and triggers carried along.
  std::vector<ColliderRecord*> parts;
  std::vector<ColliderRecord*> triggers;
  PoseStamp stamp;
  Vector3 builtScale{1, 1, 1};
  // Taken before each step, for contact reports and for writing back bodies that fell asleep in it.
  Vector3 velocityBeforeStep{0, 0, 0};
  bool awakeBeforeStep = false;
  bool movedByGame = false;
  bool dirty = true;
  bool inWorld = false;
  int depth = 0;

  // The collider behind a compound child index (or the only part when the shape is not compound).
  ColliderRecord* PartAt(int childIndex) const {
    if (parts.empty()) return nullptr;
    if (childIndex < 0 || childIndex >= static_cast<int>(parts.size())) return parts.front();
    return parts[static_cast<size_t>(childIndex)];
  }
};

// The collider record behind a Bullet object and, for a body, the compound child index of a contact.
inline ColliderRecord* ColliderOf(const btCollisionObject* object, int childIndex) {
  if (!object) return nullptr;
  if (object->getUserIndex() == ColliderRecord::kTag)
    return static_cast<ColliderRecord*>(object->getUserPointer());
  if (object->getUserIndex() == BodyRecord::kTag) {
    return static_cast<BodyRecord*>(object->getUserPointer())->PartAt(childIndex);
  }
  return nullptr;
}

// The rigidbody a Bullet object belongs to (its own body, or the one carrying a trigger), if any.
inline BodyRecord* OwnerOf(const btCollisionObject* object) {
  if (!object) return nullptr;
  if (object->getUserIndex() == BodyRecord::kTag) return static_cast<BodyRecord*>(object->getUserPointer());
  if (object->getUserIndex() == ColliderRecord::kTag)
    return static_cast<ColliderRecord*>(object->getUserPointer())->body;
  return nullptr;
}

}  // namespace engine
