#pragma once

#include <cstdint>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "physics/PlayInputs.h"

namespace freekick::testing_support {

// Puts back what every play-scene run reads from outside its world: randomness, the pointer, the
// portrait screen and the inputs owned by later parts.
inline void ResetPlayState(std::uint64_t seed) {
  engine::Random::InitState(seed);
  engine::Input::Reset();
  engine::Screen::SetSize(540, 960);
  PlayInputs::Restore();
}

// One headless frame as the app runs it: input first, then the world.
inline void HeadlessFrame(engine::World& world) {
  engine::Input::BeginFrame();
  world.Step(1.0 / 60.0);
}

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
