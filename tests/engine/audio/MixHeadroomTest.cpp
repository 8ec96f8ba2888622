/*
 * Checks the gain that keeps several voices from clipping when they are summed. Peak measures how
 * loud a clip gets, volume times peak is a voice's level, and Gain turns the levels into one
 * factor shared by all voices. The last test mixes real tones to show that this factor is enough.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/audio/MixHeadroom.h"

namespace engine {
namespace {

std::vector<std::int16_t> Tone(float amplitude, float hertz, int count) {
  std::vector<std::int16_t> out(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    out[static_cast<size_t>(i)] =
        static_cast<std::int16_t>(amplitude * 32767.0f * std::sin(6.2831853f * hertz * i / 44100.0f));
  }
  return out;
}

// Mixes as the mixer does (each voice scaled, the sum clamped to 16 bits) and counts the clamped samples.
int ClippedSamples(const std::vector<std::vector<std::int16_t>>& voices, const std::vector<float>& volumes,
                   float gain) {
  int clipped = 0;
  for (size_t i = 0; i < voices[0].size(); ++i) {
    float sum = 0;
    for (size_t v = 0; v < voices.size(); ++v) sum += voices[v][i] * volumes[v] * gain;
    // The 16-bit range reaches one further below zero than above.
    if (sum > 32767.0f || sum < -32768.0f) ++clipped;
  }
  return clipped;
}

TEST(MixHeadroomTest, PeakIsTheLoudestSampleAsAFractionOfFullScale) {
  const std::vector<std::int16_t> quiet{0, 100, -16384, 200};
  const std::vector<std::int16_t> full{-32768, 0};
  // The sign is dropped: 16384 of 32768 is 0.5.
  EXPECT_NEAR(MixHeadroom::Peak(quiet), 0.5f, 1e-3f);
  EXPECT_FLOAT_EQ(MixHeadroom::Peak(full), 1.0f);
  EXPECT_FLOAT_EQ(MixHeadroom::Peak({}), 0.0f);
}

TEST(MixHeadroomTest, GainIsOneWhileTheVoicesFitAndScalesTheSumToFullScaleOtherwise) {
  struct Case {
    std::vector<float> levels;
    float gain;
  } cases[] = {{{}, 1}, {{0.4f, 0.5f}, 1}, {{1, 1}, 0.5f}, {{0.6f, 1, 0.4f}, 0.5f}, {{-1, 0.5f}, 1}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(MixHeadroom::Gain(c.levels), c.gain) << c.levels.size();
}

// The map's music at 0.6 still sounding when the play scene's first full-scale sounds start.
TEST(MixHeadroomTest, LoudVoicesThatMeetDoNotClipWithTheSharedGain) {
  const std::vector<std::vector<std::int16_t>> voices{Tone(1, 220, 4410), Tone(1, 330, 4410),
                                                      Tone(0.9f, 880, 4410)};
  const std::vector<float> volumes{0.6f, 1, 1};
  // The mix has to clip without the gain, or the check at the end would prove nothing.
  ASSERT_GT(ClippedSamples(voices, volumes, 1), 0);
  std::vector<float> levels;
  // The levels come to about 0.6 + 1 + 0.9 = 2.5, so the shared gain is about 0.4.
  for (size_t v = 0; v < voices.size(); ++v) levels.push_back(volumes[v] * MixHeadroom::Peak(voices[v]));
  EXPECT_EQ(ClippedSamples(voices, volumes, MixHeadroom::Gain(levels)), 0);
}

}  // namespace
}  // namespace engine
