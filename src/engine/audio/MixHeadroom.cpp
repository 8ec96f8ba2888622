/*
 * Measures how loud clips get and finds one gain at which voices of given levels add up to at most
 * full scale.
 */
#include "engine/audio/MixHeadroom.h"

#include <algorithm>
#include <cstdlib>

namespace engine {

float MixHeadroom::Peak(std::span<const std::int16_t> samples) {
  int loudest = 0;
  for (std::int16_t sample : samples) loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
  // The sample -32768 comes out slightly over 1, hence the cap.
  return std::min(1.0f, static_cast<float>(loudest) / 32767.0f);
}

float MixHeadroom::Gain(std::span<const float> levels) {
  float sum = 0;
  for (float level : levels) sum += std::max(0.0f, level);
  return sum > 1.0f ? 1.0f / sum : 1.0f;
}

}  // namespace engine
