/*
 * Stores a box's size, signals changes, and builds the shape on request.
 */
#include "engine/physics/BoxCollider.h"

namespace engine {

void BoxCollider::SetSize(Vector3 size) {
  size_ = size;
  GeometryChanged();
}

ColliderShape BoxCollider::shape() const {
  return ColliderShape::Box(center(), size_);
}

}  // namespace engine
