#pragma once

#include <cstdint>

#include "assetgen/Vec2.h"

namespace assetgen {

// Smooth value noise in 0..1. The 2D forms repeat every `period` lattice cells so that textures
// made from them tile; the 3D forms serve surfaces such as the ball, which have no seam to hide.
class Noise {
 public:
  static float Value(Vec2 p, uint32_t seed, int period = 1 << 20);
  static float Fbm(Vec2 p, uint32_t seed, int octaves, int period = 1 << 20);
  static float Value(Vec3 p, uint32_t seed);
  static float Fbm(Vec3 p, uint32_t seed, int octaves);
  // A hash of integer coordinates in 0..1, for per-cell choices.
  static float Hash(int x, int y, uint32_t seed);
};

}  // namespace assetgen
