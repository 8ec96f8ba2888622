/*
 * Scalar, angle, quaternion and vector helpers, with angles in degrees. Quaternions are built and
 * read back in one fixed axis order, so QuatFromEuler and EulerFromQuat must change together.
 * Degenerate vectors get a chosen result instead of a division by zero, mostly through
 * SafeNormalize, which returns zero for them.
 */
#include "engine/core/Math.h"

#include <algorithm>

namespace engine {

int Mathf::RoundToInt(double value) { return static_cast<int>(std::nearbyint(value)); }
float Mathf::Round(double value) { return static_cast<float>(std::nearbyint(value)); }

float Mathf::MoveTowards(float current, float target, float maxDelta) {
  // Returning the target itself within reach prevents overshoot: with maxDelta 3, 0 towards 10
  // gives 3, and 9 gives 10.
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

float Mathf::Repeat(float t, float length) {
  // floor wraps negatives upwards: -30 over 360 gives -30 + 360 = 330. The clamp absorbs rounding
  // just outside the range.
  return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  // Takes the short way round: from 10 to 350 the wrapped 340 becomes -20. A half turn stays +180.
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

float Mathf::SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}

Quaternion QuatFromEuler(const Vector3& d) {
  const Quaternion qx = glm::angleAxis(d.x * Mathf::Deg2Rad, Vec3::right);
  const Quaternion qy = glm::angleAxis(d.y * Mathf::Deg2Rad, Vec3::up);
  const Quaternion qz = glm::angleAxis(d.z * Mathf::Deg2Rad, Vec3::forward);
  // The rightmost factor acts first, giving z, then x, then y.
  return qy * qx * qz;
}

namespace {
float Wrap360(float degrees) {
  float w = std::fmod(degrees, 360.0f);
  // fmod keeps the sign of its input, so -90 becomes 270 here.
  if (w < 0) w += 360.0f;
  if (w >= 360.0f || w < 1e-5f) w = 0.0f;  // -0, and values rounding up to a full turn
  return w;
}
}  // namespace

Vector3 EulerFromQuat(const Quaternion& q) {
  // R = Ry * Rx * Rz; glm matrices are column-major, m[col][row].
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // Rounding can push the sine just past 1, where asin would return NaN.
  const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
  float x = std::asin(sx), y, z;
  // Both atan2 pairs below carry a factor cos(x), which vanishes near a pitch of 90 degrees. Pitch
  // comes from asin, so 100, 0, 0 reads back as 80, 180, 180, the same rotation.
  if (std::fabs(sx) < 0.99999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Gimbal lock: fold the roll into the yaw.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  return {Wrap360(x * Mathf::Rad2Deg), Wrap360(y * Mathf::Rad2Deg), Wrap360(z * Mathf::Rad2Deg)};
}

Quaternion QuatAngleAxis(float degrees, const Vector3& axis) {
  return glm::angleAxis(degrees * Mathf::Deg2Rad, SafeNormalize(axis));
}

Quaternion QuatLookRotation(const Vector3& forward, const Vector3& up) {
  Vector3 z = SafeNormalize(forward);
  if (glm::length(z) < 1e-6f) return glm::identity<Quaternion>();
  Vector3 x = glm::cross(up, z);
  if (glm::length(x) < 1e-6f) {
    // Forward parallel to the up hint: pick any perpendicular axis.
    x = glm::cross(std::fabs(z.y) < 0.9f ? Vec3::up : Vec3::right, z);
  }
  x = glm::normalize(x);
  // Recomputed from z and x, because the up hint need not be perpendicular to forward.
  const Vector3 y = glm::cross(z, x);
  return glm::quat_cast(glm::mat3(x, y, z));
}

Vector3 Vec3Lerp(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * Mathf::Clamp01(t); }

Vector3 Vec3MoveTowards(const Vector3& current, const Vector3& target, float maxDistance) {
  const Vector3 delta = target - current;
  const float dist = glm::length(delta);
  if (dist <= maxDistance || dist == 0.0f) return target;
  return current + delta / dist * maxDistance;
}

Vector3 Vec3ProjectOnPlane(const Vector3& v, const Vector3& normal) {
  const float sq = glm::dot(normal, normal);
  // Dividing by the squared length lets the normal have any length; one too short to give a
  // direction leaves v unchanged.
  if (sq < 1e-12f) return v;
  return v - normal * (glm::dot(v, normal) / sq);
}

float Vec3Angle(const Vector3& from, const Vector3& to) {
  const float denom = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
  if (denom < 1e-15f) return 0.0f;
  return std::acos(std::clamp(glm::dot(from, to) / denom, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

Vector3 SafeNormalize(const Vector3& v) {
  const float len = glm::length(v);
  return len > 1e-9f ? v / len : Vec3::zero;
}

}  // namespace engine
