#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "app/AttemptRun.h"

namespace engine {
class App;
}

namespace freekick {

// A recorded attempt as a small text file: how it started (level, seed, gear, screen size), how it
// ended (the result screen's verdict and the ball's path hash) and every pointer sample by frame.
//
//   freekick-replay 1
//   level Level014
//   seed 8817
//   gear worn
//   size 540 960
//   result won 3 score 360 shots 3 frames 1204 hash 9f3c...
//   input 152 down 270 288
//   input 164 up 300.5 412.25
class Replay {
 public:
  AttemptSetup setup;
  AttemptOutcome outcome;
  std::vector<PointerSample> samples;

  std::string Text() const;
  // The replay in `text`, or nothing with `error` naming the first bad line.
  static std::optional<Replay> Parse(std::istream& text, std::string& error);

  // Plays the samples back from a fresh save and prints the result line and a replay line with the
  // hash; 0 when the result and the hash are the recorded ones, 1 when they differ. A windowed run
  // keeps the result screen up for `linger` frames afterwards.
  int PlayBack(engine::App& app, std::ostream& out, int linger) const;
};

}  // namespace freekick
