/*
 * Makes repeatable noise by hashing lattice corners and blending between them. The result depends
 * on nothing but the arguments, so the same seed gives the same texture on any thread. Fbm sums
 * octaves of Value, which draws its corner values from the hash.
 */
#include "assetgen/Noise.h"

#include <cmath>

namespace assetgen {
namespace {

uint32_t Mix(uint32_t h) {
  h ^= h >> 16;
  h *= 0x7feb352du;
  h ^= h >> 15;
  h *= 0x846ca68bu;
  h ^= h >> 16;
  return h;
}

float Hash3(int x, int y, int z, uint32_t seed) {
  // The coordinates are multiplied by different constants so that swapping x and y gives another
  // value.
  const uint32_t h = Mix(static_cast<uint32_t>(x) * 0x8da6b343u ^ static_cast<uint32_t>(y) * 0xd8163841u ^
                         static_cast<uint32_t>(z) * 0xcb1ab31fu ^ Mix(seed));
  // Keeps 24 bits, which a float holds exactly, so the result stays below 1.
  return static_cast<float>(h >> 8) / static_cast<float>(1u << 24);
}

// The slope is zero at 0 and 1, so neighbouring cells join without a visible crease.
float Fade(float t) {
  return t * t * t * (t * (t * 6 - 15) + 10);
}

int Wrap(int v, int n) {
  // The second remainder handles negatives: -1 with n = 4 becomes 3.
  return ((v % n) + n) % n;
}

}  // namespace

float Noise::Hash(int x, int y, uint32_t seed) {
  return Hash3(x, y, 0, seed);
}

float Noise::Value(Vec2 p, uint32_t seed, int period) {
  const int x0 = static_cast<int>(std::floor(p.x));
  const int y0 = static_cast<int>(std::floor(p.y));
  const float tx = Fade(p.x - static_cast<float>(x0));
  const float ty = Fade(p.y - static_cast<float>(y0));
  auto h = [&](int x, int y) { return Hash(Wrap(x, period), Wrap(y, period), seed); };
  const float top = Lerp(h(x0, y0), h(x0 + 1, y0), tx);
  const float bottom = Lerp(h(x0, y0 + 1), h(x0 + 1, y0 + 1), tx);
  return Lerp(top, bottom, ty);
}

// Needs at least one octave, since the sum is divided by the total amplitude to stay in range.
float Noise::Fbm(Vec2 p, uint32_t seed, int octaves, int period) {
  float sum = 0;
  float amplitude = 0.5f;
  float total = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += amplitude * Value(p, seed + static_cast<uint32_t>(i) * 101u, period);
    total += amplitude;
    p = p * 2;
    // Doubles along with `p`, so all octaves repeat over the same distance: 4 cells, then 8 cells
    // of half the size.
    period *= 2;
    amplitude *= 0.5f;
  }
  return sum / total;
}

float Noise::Value(Vec3 p, uint32_t seed) {
  const int x0 = static_cast<int>(std::floor(p.x));
  const int y0 = static_cast<int>(std::floor(p.y));
  const int z0 = static_cast<int>(std::floor(p.z));
  const float tx = Fade(p.x - static_cast<float>(x0));
  const float ty = Fade(p.y - static_cast<float>(y0));
  const float tz = Fade(p.z - static_cast<float>(z0));
  auto plane = [&](int z) {
    const float top = Lerp(Hash3(x0, y0, z, seed), Hash3(x0 + 1, y0, z, seed), tx);
    const float bottom = Lerp(Hash3(x0, y0 + 1, z, seed), Hash3(x0 + 1, y0 + 1, z, seed), tx);
    return Lerp(top, bottom, ty);
  };
  return Lerp(plane(z0), plane(z0 + 1), tz);
}

float Noise::Fbm(Vec3 p, uint32_t seed, int octaves) {
  float sum = 0;
  float amplitude = 0.5f;
  float total = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += amplitude * Value(p, seed + static_cast<uint32_t>(i) * 101u);
    total += amplitude;
    p = p * 2;
    amplitude *= 0.5f;
  }
  return sum / total;
}

}  // namespace assetgen
