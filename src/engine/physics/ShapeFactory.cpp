#include "engine/physics/ShapeFactory.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>

#include "engine/physics/BulletMath.h"

namespace engine {
namespace {
// Bullet rounds boxes by their margin and keeps the margin inside the extents, so thin boxes (posts,
// boards) get a margin that is a small share of their thickness.
constexpr float kMaxBoxMargin = 0.04f;
constexpr float kBoxMarginShare = 0.25f;
}  // namespace

std::unique_ptr<btCollisionShape> ShapeFactory::Make(const ColliderShape& s) {
  switch (s.kind) {
    case ColliderShape::Kind::Sphere:
      return std::make_unique<btSphereShape>(s.radius);
    case ColliderShape::Kind::Box: {
      const Vector3 half = s.size * 0.5f;
      auto box = std::make_unique<btBoxShape>(ToBt(half));
      box->setMargin(std::min(kMaxBoxMargin, kBoxMarginShare * std::min({half.x, half.y, half.z})));
      return box;
    }
    case ColliderShape::Kind::Capsule: {
      const float segment = std::max(0.0f, s.height - 2 * s.radius);
      if (s.direction == 0) return std::make_unique<btCapsuleShapeX>(s.radius, segment);
      if (s.direction == 2) return std::make_unique<btCapsuleShapeZ>(s.radius, segment);
      return std::make_unique<btCapsuleShape>(s.radius, segment);
    }
  }
  return std::make_unique<btSphereShape>(s.radius);
}

}  // namespace engine
