#pragma once

#include <cstdint>
#include <span>

namespace engine {

// The mixer adds its voices' samples and clamps the sum, so two loud sounds that meet (the map's music
// fading under the play scene's first sounds) clip. Each voice therefore sounds at its own volume times
// one shared gain that keeps the worst case, every voice at its loudest sample at once, within full
// scale.
class MixHeadroom {
 public:
  // The loudest sample of a clip, as a fraction of full scale.
  static float Peak(std::span<const std::int16_t> samples);
  // The shared gain for voices of these levels (each its volume times its clip's peak): 1 while their sum
  // fits, else the factor that brings the sum to full scale.
  static float Gain(std::span<const float> levels);
};

}  // namespace engine
