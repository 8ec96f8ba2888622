#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/RandomStream.h"

namespace engine {

// The engine's one seeded generator. Distributions are computed here, not by the standard library,
// so a seed gives the same sequence on every platform.
class Random {
 public:
  static void InitState(std::uint64_t seed);
  // Integer in [min, max); returns min when the range is empty.
  static int Range(int min, int max);
  // Float in [min, max].
  static float Range(float min, float max);
  // Float in [0, 1].
  static float value();
  static Vector3 insideUnitSphere();
  static Vector2 insideUnitCircle();
  static std::uint64_t NextBits();
  // A second sequence, seeded with the first, for draws that only change how things look (what a
  // figure wears, the crowd's cheers, the boards' first advert, the camera's shake): taking from it
  // never shifts the play's sequence, so a seed plays the same whatever the scene dresses.
  static RandomStream& Looks();
};

}  // namespace engine
