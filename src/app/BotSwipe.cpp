/*
 * Turns a swipe in screen fractions into pixel samples along two straight strokes. With the
 * defaults from frame 0 it gives 12 samples, frames 0 to 11: a press, 4 moves, 6 moves and a
 * release. At 540 by 960 the press is at (270, 288).
 */
#include "app/BotSwipe.h"

#include <algorithm>

namespace freekick {

std::vector<PointerSample> BotSwipe::Samples(int firstFrame, float width, float height) const {
  const engine::Vector2 scale{width, height};
  const engine::Vector2 press = engine::Vector2{startX, startY} * scale;
  const engine::Vector2 launch = engine::Vector2{aim, startY + launchRise} * scale;
  const engine::Vector2 end = engine::Vector2{aim + bend, startY + launchRise + lift} * scale;
  std::vector<PointerSample> samples;
  int frame = firstFrame;
  samples.push_back({frame++, true, press});
  // At least one move per stroke, which also keeps the division below away from zero.
  const int toLaunch = std::max(1, launchMoves);
  for (int i = 1; i <= toLaunch; ++i) {
    samples.push_back({frame++, true, press + (launch - press) * (static_cast<float>(i) / toLaunch)});
  }
  const int follow = std::max(1, followMoves);
  for (int i = 1; i <= follow; ++i) {
    samples.push_back({frame++, true, launch + (end - launch) * (static_cast<float>(i) / follow)});
  }
  // The release repeats the last position, so lifting the finger adds no movement.
  samples.push_back({frame, false, end});
  return samples;
}

}  // namespace freekick
