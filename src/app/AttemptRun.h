#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace engine {
class App;
}

namespace freekick {

// What an attempt starts from: the same level, seed and gear give the same game, frame for frame.
struct AttemptSetup {
  std::string level;
  std::uint64_t seed = 1;
  bool bestGear = false;
  int width = 540;
  int height = 960;
};

// One pointer sample given to the game before a frame (pixels, origin bottom left).
struct PointerSample {
  int frame = 0;
  bool down = false;
  engine::Vector2 position;
};

// How an attempt ended, as the result screen showed it.
struct AttemptOutcome {
  bool won = false;
  int stars = 0;
  int score = 0;
  int shots = 0;  // launches
  int frames = 0;
  std::uint64_t hash = 0;
  bool operator==(const AttemptOutcome&) const = default;
};

// Plays one level attempt in the real game, frame by frame: loads the play scene for the level and
// feeds pointer samples through the input system, exactly as a finger would. The bot and the replay
// player both drive the game through it, which is what makes a replay land on the same result. The
// hash folds the ball's position after every frame, so two runs that part anywhere differ.
class AttemptRun {
 public:
  // The data folder must already be a fresh one: the attempt writes its progress there.
  AttemptRun(engine::App& app, const AttemptSetup& setup);
  ~AttemptRun();
  AttemptRun(const AttemptRun&) = delete;
  AttemptRun& operator=(const AttemptRun&) = delete;

  // Runs one frame, first feeding `sample` (recorded) when there is one.
  void Frame(const std::optional<PointerSample>& sample = std::nullopt);

  // The kicker holds at the ball and the shot control shows: the player may swipe now.
  bool ReadyForSwipe() const;
  bool finished() const { return finished_; }
  // The platform asked to stop (a closed window).
  bool stopped() const { return stopped_; }
  int frame() const { return frame_; }
  int score() const;
  const AttemptOutcome& outcome() const { return outcome_; }
  const std::vector<PointerSample>& samples() const { return samples_; }

  // The best ball and boots of the catalog by what they change in play (score factor, then steering in
  // flight, then the coin factor), bought and worn.
  static void WearBestGear();

 private:
  engine::App& app_;
  AttemptOutcome outcome_;
  bool finished_ = false;
  bool stopped_ = false;
  int frame_ = 0;
  std::vector<PointerSample> samples_;
  engine::Connection resultSubscription_;
  engine::Connection shotSubscription_;
};

}  // namespace freekick
