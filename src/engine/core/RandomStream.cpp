/*
 * Expands a 64-bit seed into four state words, then steps them to produce bits, integers and
 * floats.
 */
#include "engine/core/RandomStream.h"

namespace engine {
namespace {

std::uint64_t Rotl(std::uint64_t x, int k) {
  // k must stay within 1 to 63, since shifting by 64 is undefined.
  return (x << k) | (x >> (64 - k));
}

}  // namespace

void RandomStream::Seed(std::uint64_t seed) {
  for (auto& v : s_) {
    // Advancing before mixing gives each word a different input, so even seed 0 avoids the
    // all-zero state, which Next could never leave.
    seed += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = seed;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    v = z ^ (z >> 31);
  }
}

std::uint64_t RandomStream::Next() {
  const std::uint64_t result = Rotl(s_[1] * 5, 7) * 9;
  const std::uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 45);
  return result;
}

int RandomStream::Range(int min, int max) {
  if (max <= min) return min;
  // Widened first because max - min can overflow int.
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float RandomStream::value() {
  // 24 random bits over [0, 2^24 - 1] so both ends are reachable.
  return static_cast<float>(Next() >> 40) / static_cast<float>((1u << 24) - 1);
}

}  // namespace engine
