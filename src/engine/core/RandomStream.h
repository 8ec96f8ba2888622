#pragma once

#include <cstdint>

namespace engine {

// One seeded sequence of random numbers (xoshiro256** seeded through splitmix64: small, fast and well
// distributed), computed here rather than by the standard library so a seed gives the same sequence on
// every platform.
class RandomStream {
 public:
  explicit RandomStream(std::uint64_t seed) { Seed(seed); }
  void Seed(std::uint64_t seed);
  std::uint64_t Next();
  // Integer in [min, max); returns min when the range is empty.
  int Range(int min, int max);
  // Float in [0, 1].
  float value();

 private:
  std::uint64_t s_[4];
};

}  // namespace engine
