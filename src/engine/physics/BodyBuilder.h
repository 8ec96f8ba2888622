#pragma once

#include "engine/core/Math.h"

namespace engine {

struct BodyRecord;

// Turns a Rigidbody's settings and its solid colliders into the state of its Bullet body.
class BodyBuilder {
 public:
  // Rebuilds the shape and mass properties from the parts and applies every setting. The body must be
  // out of the Bullet world; its pose is taken from the transform.
  static void Build(BodyRecord& record, const Vector3& gravity);
  // Settings that need no new shape: damping, axis locks, gravity, sleeping thresholds.
  static void ApplySettings(BodyRecord& record, const Vector3& gravity);
  static int Group(const BodyRecord& record);
  static int Mask(const BodyRecord& record);
};

}  // namespace engine
