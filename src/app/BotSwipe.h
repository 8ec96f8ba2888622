#pragma once

#include <vector>

#include "app/AttemptRun.h"

namespace freekick {

// A swipe as the bot thinks of it, in fractions of the screen (origin bottom left): a press at
// `start`, a short stroke up to the launch point whose across position `aim` sets where the ball
// heads, then a follow-through of `lift` up and `bend` across that lifts and curls the ball in
// flight. The launch stroke is longer than the shot controller's minimum swipe, so the ball leaves
// just before the finger reaches `aim`.
struct BotSwipe {
  static constexpr float kStartY = 0.30f;   // an ordinary height for the press, well above the launch's low band
  static constexpr float kLaunchRise = 0.12f;

  float startX = 0.5f;
  float startY = kStartY;
  float aim = 0.5f;
  float launchRise = kLaunchRise;
  float lift = 0.15f;
  float bend = 0.0f;
  int launchMoves = 4;  // frames of the stroke up to the launch point
  int followMoves = 6;  // frames of the follow-through

  bool operator==(const BotSwipe&) const = default;

  // The press, the moves and the release, one per frame from `firstFrame`, in pixels.
  std::vector<PointerSample> Samples(int firstFrame, float width, float height) const;
};

}  // namespace freekick
