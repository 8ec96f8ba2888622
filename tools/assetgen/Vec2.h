/*
 * Small value types and scalar helpers for the geometry and shading code. Angles are in radians.
 * In pixel space positive ones turn clockwise on screen, because y points down.
 */
#pragma once

#include <cmath>

namespace assetgen {

// Pixel-space point or offset; y grows downwards as in the images we write.
struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
};

constexpr float Dot(Vec2 a, Vec2 b) {
  return a.x * b.x + a.y * b.y;
}
// Positive when b lies clockwise from a on screen: (1, 0) and (0, 1) give 1.
constexpr float Cross(Vec2 a, Vec2 b) {
  return a.x * b.y - a.y * b.x;
}
inline float Length(Vec2 v) {
  return std::sqrt(Dot(v, v));
}
// A quarter turn takes (1, 0), pointing right, to (0, 1), pointing down.
inline Vec2 Rotate(Vec2 v, float radians) {
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}
inline Vec2 Polar(float radius, float radians) {
  return {radius * std::cos(radians), radius * std::sin(radians)};
}

struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;

  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
};

constexpr float Dot(Vec3 a, Vec3 b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}
constexpr Vec3 Cross(Vec3 a, Vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline Vec3 Normalize(Vec3 v) {
  const float len = std::sqrt(Dot(v, v));
  // A zero vector comes back unchanged instead of being divided by zero.
  return len > 0 ? v * (1.0f / len) : v;
}

constexpr float kPi = 3.14159265358979f;

constexpr float Clamp01(float v) {
  return v < 0 ? 0 : (v > 1 ? 1 : v);
}
// t is not clamped, so values outside 0..1 extrapolate.
constexpr float Lerp(float a, float b, float t) {
  return a + (b - a) * t;
}
// The edges must differ. Passing the larger one first gives a falling curve; with edges 0 and 1,
// 0.25 maps to about 0.156.
inline float SmoothStep(float edge0, float edge1, float v) {
  const float t = Clamp01((v - edge0) / (edge1 - edge0));
  return t * t * (3 - 2 * t);
}

}  // namespace assetgen
