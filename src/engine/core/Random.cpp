/*
 * Keeps two process-wide streams, one for play and one for looks, and InitState restarts both from
 * one seed. Until it is called they run from a fixed seed, so runs repeat.
 */
#include "engine/core/Random.h"

#include <cmath>

namespace engine {
namespace {

constexpr std::uint64_t kSeed = 12345;
// The looks' sequence starts elsewhere than the play's for the same seed.
constexpr std::uint64_t kLooksSalt = 0x6C6F6F6B73ull;

RandomStream& Gen() {
  static RandomStream g(kSeed);
  return g;
}

}  // namespace

void Random::InitState(std::uint64_t seed) {
  Gen().Seed(seed);
  Looks().Seed(seed ^ kLooksSalt);
}
std::uint64_t Random::NextBits() {
  return Gen().Next();
}

RandomStream& Random::Looks() {
  static RandomStream looks(kSeed ^ kLooksSalt);
  return looks;
}

int Random::Range(int min, int max) {
  return Gen().Range(min, max);
}

float Random::value() {
  return Gen().value();
}

float Random::Range(float min, float max) {
  return min + (max - min) * value();
}

Vector3 Random::insideUnitSphere() {
  for (;;) {
    // Draws from the enclosing cube and retries outside the sphere, which keeps points uniform:
    // (0.9, 0.9, 0) has squared length 1.62 and is rejected. The number of draws taken therefore
    // varies.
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
