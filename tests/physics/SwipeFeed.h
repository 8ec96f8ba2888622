#pragma once

#include "engine/core/Math.h"
#include "engine/platform/Input.h"

namespace freekick::testing_support {

// Feeds a swipe as a finger gives it: a press, `moves` evenly spaced moves and a release, one
// sample per frame; `frame` runs one frame after each sample. Points are in pixels.
template <class Frame>
void FeedSwipe(engine::Vector2 from, engine::Vector2 to, int moves, Frame&& frame) {
  engine::Input::FeedPointer(true, from);
  frame();
  for (int i = 1; i <= moves; ++i) {
    engine::Input::FeedPointer(true,
                               from + (to - from) * (static_cast<float>(i) / static_cast<float>(moves)));
    frame();
  }
  engine::Input::FeedPointer(false, to);
  frame();
}

}  // namespace freekick::testing_support
