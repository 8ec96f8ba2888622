#pragma once

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include <memory>

#include "engine/physics/ColliderShape.h"

namespace engine {

// Bullet shapes for collider geometry. The shape is centred on its own origin; the caller places it at
// the geometry's centre.
class ShapeFactory {
 public:
  static std::unique_ptr<btCollisionShape> Make(const ColliderShape& scaled);
};

}  // namespace engine
