#include "engine/core/Random.h"

#include <cmath>

namespace engine {
namespace {

// xoshiro256** seeded through splitmix64: small, fast and well distributed.
struct Generator {
  std::uint64_t s[4];
  explicit Generator(std::uint64_t seed) { Seed(seed); }
  void Seed(std::uint64_t seed) {
    for (auto& v : s) {
      seed += 0x9E3779B97F4A7C15ull;
      std::uint64_t z = seed;
      z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
      z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
      v = z ^ (z >> 31);
    }
  }
  static std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  std::uint64_t Next() {
    const std::uint64_t result = Rotl(s[1] * 5, 7) * 9;
    const std::uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 45);
    return result;
  }
};

Generator& Gen() {
  static Generator g(12345);
  return g;
}

}  // namespace

void Random::InitState(std::uint64_t seed) { Gen().Seed(seed); }
std::uint64_t Random::NextBits() { return Gen().Next(); }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Gen().Next() % span));
}

float Random::value() {
  // 24 random bits over [0, 2^24 - 1] so both ends are reachable.
  return static_cast<float>(Gen().Next() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float min, float max) { return min + (max - min) * value(); }

Vector3 Random::insideUnitSphere() {
  for (;;) {
    const Vector3 v{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (glm::dot(v, v) <= 1.0f) return v;
  }
}

Vector2 Random::insideUnitCircle() {
  for (;;) {
    const Vector2 v{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (glm::dot(v, v) <= 1.0f) return v;
  }
}

}  // namespace engine
