/*
 * Builds collider shapes, scales them and answers closest-point, volume and thickness queries with
 * plain arithmetic. ScaledBy returns a copy with non-negative extents, which the queries rely on,
 * so scale first and query afterwards. Capsules are treated as a segment swept by a sphere.
 */
#include "engine/physics/ColliderShape.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Floor for scaled extents, so a zero scale still leaves a shape with some volume.
constexpr float kMinExtent = 1e-4f;

// Distance from the centre to either cap's centre; 0 when the capsule is just a ball.
float CapsuleHalfSegment(const ColliderShape& s) {
  return std::max(0.0f, s.height * 0.5f - s.radius);
}
}  // namespace

ColliderShape ColliderShape::Sphere(const Vector3& center, float radius) {
  ColliderShape s;
  s.center = center;
  s.radius = radius;
  return s;
}

ColliderShape ColliderShape::Box(const Vector3& center, const Vector3& size) {
  ColliderShape s;
  s.kind = Kind::Box;
  s.center = center;
  s.size = size;
  return s;
}

ColliderShape ColliderShape::Capsule(const Vector3& center, float radius, float height, int direction) {
  ColliderShape s;
  s.kind = Kind::Capsule;
  s.center = center;
  s.radius = radius;
  s.height = std::max(height, 2 * radius);
  s.direction = direction;
  return s;
}

ColliderShape ColliderShape::ScaledBy(const Vector3& scale) const {
  const Vector3 s = glm::abs(scale);
  ColliderShape out = *this;
  // The centre keeps the sign of the scale while extents use its magnitude: x scale -2 moves a
  // centre at x = 1 to -2, but doubles a box's width.
  out.center = center * scale;
  switch (kind) {
    case Kind::Sphere:
      out.radius = std::max(kMinExtent, radius * std::max({s.x, s.y, s.z}));
      break;
    case Kind::Box:
      out.size = glm::max(glm::abs(size) * s, Vector3(kMinExtent));
      break;
    case Kind::Capsule: {
      const int axis = std::clamp(direction, 0, 2);
      out.direction = axis;
      // The modulo picks the two axes across the length. With direction 1, radius 0.5, height 2
      // and scale (3, 1, 2), the radius becomes 1.5 and the height max(3, 2) = 3, a ball.
      out.radius = std::max(kMinExtent, radius * std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]));
      out.height = std::max(2 * out.radius, height * s[axis]);
      break;
    }
  }
  return out;
}

Vector3 ColliderShape::ClosestLocalPoint(const Vector3& p) const {
  const Vector3 local = p - center;
  switch (kind) {
    case Kind::Sphere: {
      const float d = glm::length(local);
      // Returning here also keeps a point at the exact centre, where d is 0, away from the
      // division.
      if (d <= radius) return p;
      return center + local * (radius / d);
    }
    case Kind::Box: {
      const Vector3 half = size * 0.5f;
      return center + glm::clamp(local, -half, half);
    }
    case Kind::Capsule: {
      const int axis = std::clamp(direction, 0, 2);
      const float h = CapsuleHalfSegment(*this);
      Vector3 onAxis(0, 0, 0);
      // Nearest point on the inner segment, then out by the radius. For radius 0.5, height 2 along
      // y and p = (3, 4.5, 0) from the centre: onAxis is (0, 0.5, 0), d is 5, and the result is
      // (0.3, 0.9, 0).
      onAxis[axis] = std::clamp(local[axis], -h, h);
      const Vector3 away = local - onAxis;
      const float d = glm::length(away);
      if (d <= radius) return p;
      return center + onAxis + away * (radius / d);
    }
  }
  return p;
}

float ColliderShape::Volume() const {
  constexpr float kPi = 3.14159265358979f;
  const float ball = 4.0f / 3.0f * kPi * radius * radius * radius;
  switch (kind) {
    case Kind::Sphere:
      return ball;
    case Kind::Box:
      return size.x * size.y * size.z;
    case Kind::Capsule:
      // The two caps make one ball; the cylinder between them is two half segments long.
      return ball + kPi * radius * radius * 2 * CapsuleHalfSegment(*this);
  }
  return ball;
}

float ColliderShape::Thinness() const {
  switch (kind) {
    case Kind::Box:
      return 0.5f * std::min({size.x, size.y, size.z});
    case Kind::Sphere:
    case Kind::Capsule:
      break;
  }
  return radius;
}

}  // namespace engine
