/*
 * Stores the sphere's radius, announces changes through GeometryChanged, and builds its
 * ColliderShape on request.
 */
#include "engine/physics/SphereCollider.h"

namespace engine {

void SphereCollider::SetRadius(float radius) {
  radius_ = radius;
  GeometryChanged();
}

ColliderShape SphereCollider::shape() const {
  return ColliderShape::Sphere(center(), radius_);
}

}  // namespace engine
