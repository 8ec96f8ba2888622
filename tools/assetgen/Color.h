/*
 * Defines the colour value that the canvas stores and the blend it paints with. Arithmetic acts on
 * alpha as well and does not clamp, which lets blurs keep running sums in a Color; limiting to
 * 0..1 is left to whoever needs it.
 */
#pragma once

#include <cstdint>

#include "assetgen/Vec2.h"

namespace assetgen {

// Straight (not premultiplied) sRGB colour with components in 0..1.
struct Color {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 0;

  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  // The target carries this colour's own alpha, so mixing towards white leaves opacity unchanged.
  constexpr Color Lighter(float t) const { return Mix(*this, {1, 1, 1, a}, t); }
  constexpr Color Darker(float t) const { return Mix(*this, {0, 0, 0, a}, t); }

  static constexpr Color Mix(Color p, Color q, float t) {
    return {Lerp(p.r, q.r, t), Lerp(p.g, q.g, t), Lerp(p.b, q.b, t), Lerp(p.a, q.a, t)};
  }
};

constexpr Color kTransparent{0, 0, 0, 0};
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kBlack{0, 0, 0, 1};

// Paints `src` over `dst` with the given coverage.
constexpr Color Over(Color dst, Color src, float coverage) {
  const float sa = src.a * coverage;
  if (sa <= 0) return dst;
  const float outA = sa + dst.a * (1 - sa);
  if (outA <= 0) return kTransparent;
  // Dividing by outA keeps the result straight. White at coverage 0.5 over opaque black gives grey
  // 0.5 with alpha 1; over a transparent pixel k is 0, and it stays pure white with alpha 0.5.
  const float k = dst.a * (1 - sa);
  return {(src.r * sa + dst.r * k) / outA, (src.g * sa + dst.g * k) / outA, (src.b * sa + dst.b * k) / outA,
          outA};
}

}  // namespace assetgen
