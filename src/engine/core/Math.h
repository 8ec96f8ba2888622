#pragma once

#include <cmath>

#include "engine/core/Glm.h"

namespace engine {

// World frame: x lateral (right), y up, z forward. Rotations follow the same numeric convention as
// the authoring tools the game's data came from: Euler angles in degrees, applied z, then x, then y.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
  bool operator==(const Color&) const = default;
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Red() { return {1, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

namespace Vec3 {
inline constexpr Vector3 zero{0, 0, 0};
inline constexpr Vector3 one{1, 1, 1};
inline constexpr Vector3 up{0, 1, 0};
inline constexpr Vector3 down{0, -1, 0};
inline constexpr Vector3 right{1, 0, 0};
inline constexpr Vector3 left{-1, 0, 0};
inline constexpr Vector3 forward{0, 0, 1};
inline constexpr Vector3 back{0, 0, -1};
}  // namespace Vec3

namespace Mathf {
inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;

// Rounds to the nearest integer, halves to even (2.5 -> 2, 3.5 -> 4). Every place the game rounds
// uses this, never std::round.
int RoundToInt(double value);
float Round(double value);

inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
inline float Sign(float v) { return v >= 0 ? 1.0f : -1.0f; }
inline bool Approximately(float a, float b) {
  return std::fabs(b - a) < std::fmax(1e-6f * std::fmax(std::fabs(a), std::fabs(b)), 1e-6f);
}
float MoveTowards(float current, float target, float maxDelta);
float Repeat(float t, float length);
float DeltaAngle(float current, float target);
float SmoothStep(float from, float to, float t);
}  // namespace Mathf

// Quaternion from Euler angles in degrees (z first, then x, then y) and back; angles read back in [0, 360).
Quaternion QuatFromEuler(const Vector3& degrees);
Vector3 EulerFromQuat(const Quaternion& q);
Quaternion QuatAngleAxis(float degrees, const Vector3& axis);
// Rotation whose forward (+z) is `forward` and whose up is as close to `up` as possible.
Quaternion QuatLookRotation(const Vector3& forward, const Vector3& up = Vec3::up);
Vector3 Vec3Lerp(const Vector3& a, const Vector3& b, float t);
Vector3 Vec3MoveTowards(const Vector3& current, const Vector3& target, float maxDistance);
Vector3 Vec3ProjectOnPlane(const Vector3& v, const Vector3& normal);
float Vec3Angle(const Vector3& from, const Vector3& to);
Vector3 SafeNormalize(const Vector3& v);

}  // namespace engine
