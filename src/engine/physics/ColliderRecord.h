#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include <cstdint>
#include <memory>

#include "engine/core/Math.h"
#include "engine/physics/PoseStamp.h"

namespace engine {

class Collider;
struct BodyRecord;

// What the physics world keeps for one live collider.
struct ColliderRecord {
  // Tags the user index of a Bullet object owned by a collider record.
  static constexpr int kTag = 1;

  Collider* collider = nullptr;
  // Creation order; sorts contact pairs and compound children so runs repeat exactly.
  std::uint32_t id = 0;
  // The rigidbody it moves with, if any.
  BodyRecord* body = nullptr;
  // Statics and triggers have a Bullet object of their own; a solid collider of a rigidbody is a part
  // of the body's shape instead.
  std::unique_ptr<btCollisionObject> object;
  std::unique_ptr<btCollisionShape> shape;
  // World stamp for an own object; stamp relative to the body for a body's part.
  PoseStamp stamp;
  Vector3 builtScale{1, 1, 1};
  bool dirty = true;
  bool trigger = false;

  bool partOfBody() const { return body && !trigger; }
};

}  // namespace engine
