/*
 * Stores the capsule's dimensions and calls GeometryChanged after writing a field, so shape()
 * already returns the new value by then. shape() passes on the raw fields, and
 * ColliderShape::Capsule lifts the height to at least the diameter.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/core/Log.h"

namespace engine {

void CapsuleCollider::SetRadius(float radius) {
  radius_ = radius;
  GeometryChanged();
}

void CapsuleCollider::SetHeight(float height) {
  height_ = height;
  GeometryChanged();
}

void CapsuleCollider::SetDirection(int direction) {
  if (direction < 0 || direction > 2) {
    Log::Warningf("CapsuleCollider direction {} is not an axis (0, 1 or 2); keeping {}", direction,
                  direction_);
    return;
  }
  direction_ = direction;
  GeometryChanged();
}

ColliderShape CapsuleCollider::shape() const {
  return ColliderShape::Capsule(center(), radius_, height_, direction_);
}

}  // namespace engine
