#pragma once

#include "engine/core/Math.h"

namespace engine {

// The geometry of a collider in its own object's space, free of any physics backend.
struct ColliderShape {
  enum class Kind { Sphere, Box, Capsule };

  Kind kind = Kind::Sphere;
  Vector3 center{0, 0, 0};
  float radius = 0.5f;    // sphere, capsule
  Vector3 size{1, 1, 1};  // box: full extents
  float height = 2;       // capsule: end to end, caps included
  int direction = 1;      // capsule axis: 0 x, 1 y, 2 z

  static ColliderShape Sphere(const Vector3& center, float radius);
  static ColliderShape Box(const Vector3& center, const Vector3& size);
  static ColliderShape Capsule(const Vector3& center, float radius, float height, int direction);

  // The same geometry under a transform's lossy scale: spheres take the largest axis, capsules the
  // larger of the two axes across their length for the radius and their own axis for the height.
  ColliderShape ScaledBy(const Vector3& scale) const;
  // Closest point of the solid to `p`, both in the shape's (scaled) local space; `p` itself when inside.
  Vector3 ClosestLocalPoint(const Vector3& p) const;
  float Volume() const;
  // Half the smallest extent: how thin the shape is, for continuous collision detection.
  float Thinness() const;
};

}  // namespace engine
