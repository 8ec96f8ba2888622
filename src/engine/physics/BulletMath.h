#pragma once

// Conversions between the engine's glm types and Bullet's. Bullet headers are included only inside
// src/engine/physics.
#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

#include "engine/core/Math.h"

namespace engine {

inline btVector3 ToBt(const Vector3& v) {
  return {v.x, v.y, v.z};
}
inline Vector3 ToVec(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBt(const Quaternion& q) {
  return {q.x, q.y, q.z, q.w};
}
inline Quaternion ToQuat(const btQuaternion& q) {
  return Quaternion(q.w(), q.x(), q.y(), q.z());
}
inline btTransform ToBt(const Vector3& position, const Quaternion& rotation) {
  return btTransform(ToBt(rotation), ToBt(position));
}

}  // namespace engine
