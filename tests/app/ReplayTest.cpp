/*
 * Writes a replay as text, parses it back and compares the fields, then feeds the parser damaged
 * texts. Parse returns an empty result on failure and puts the reason in the error string.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/Replay.h"

namespace freekick {
namespace {

// The hash has its top bit set, so it would not fit a signed 64-bit number, and positions such as
// 281.53 have no exact float form, which makes rounding in the text show up.
Replay Sample() {
  Replay r;
  r.setup = {"Level014", 8817, true, 960, 540};
  r.outcome = {true, 3, 360, 3, 1204, 0x9f3c00000000abcdull};
  r.samples = {{152, true, {270.0f, 288.0f}}, {153, true, {281.53f, 300.1f}}, {164, false, {300.5f, 412.25f}}};
  return r;
}

TEST(ReplayTest, TextReadsBackToTheSameReplay) {
  const Replay r = Sample();
  std::istringstream text(r.Text());
  std::string error;
  const auto back = Replay::Parse(text, error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->setup.level, "Level014");
  EXPECT_EQ(back->setup.seed, 8817u);
  EXPECT_TRUE(back->setup.bestGear);
  EXPECT_EQ(back->setup.width, 960);
  EXPECT_EQ(back->setup.height, 540);
  EXPECT_EQ(back->outcome, r.outcome);
  // Stops the test on a wrong count, since the loop below indexes three samples.
  ASSERT_EQ(back->samples.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(back->samples[i].frame, r.samples[i].frame);
    EXPECT_EQ(back->samples[i].down, r.samples[i].down);
    // Bit for bit: a pixel that reads back a hair off would steer the ball elsewhere.
    EXPECT_EQ(back->samples[i].position.x, r.samples[i].position.x);
    EXPECT_EQ(back->samples[i].position.y, r.samples[i].position.y);
  }
}

TEST(ReplayTest, RejectsWhatIsNotAReplay) {
  // Most cases start from these two lines, so that the line added after them is the one at fault.
  const std::string head = "freekick-replay 1\nlevel Level000\n";
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"no header", "level Level000\n"},
      {"other version", "freekick-replay 2\nlevel Level000\n"},
      {"no level", "freekick-replay 1\nseed 3\n"},
      {"unknown line", head + "teleport 3\n"},
      {"gear of no kind", head + "gear golden\n"},
      {"size out of range", head + "size 0 960\n"},
      {"frames out of order", head + "input 10 down 1 2\ninput 10 up 1 2\n"},
      {"negative frame", head + "input -1 down 1 2\n"},
      {"not a number", head + "input 3 down 1,5 2\n"},
      {"hash not hex", head + "result won 3 score 1 shots 1 frames 9 hash xyz\n"},
  };
  // The out-of-order case repeats frame 10, so equal frames are refused too, not just falling
  // ones.
  for (const auto& c : cases) {
    std::istringstream text(c.text);
    std::string error;
    EXPECT_FALSE(Replay::Parse(text, error)) << c.name;
    EXPECT_FALSE(error.empty()) << c.name;
  }
}

}  // namespace
}  // namespace freekick
