#pragma once

#include <vector>

#include "app/BotSwipe.h"

namespace freekick {

class AttemptRun;

// The expert's choice of a swipe: a search over the launch aim, the lift and the bend, where every
// candidate is played in a throw-away copy of the whole game (a forked process that plays the swipe
// to the end of the shot and reports the points it earned), so the attempt itself never sees a trial.
// The game keeps its state in statics, so a process is the only copy that is sure to be whole.
// A coarse grid finds the promising region and a finer one around its best cell settles the swipe;
// each cell is judged with its neighbours, so the pick sits inside a region that scores rather than
// on a lucky edge (that is also what the casual player aims at).
class ShotSearch {
 public:
  struct Trial {
    BotSwipe swipe;
    int gain = 0;  // points the shot earned
    bool goal = false;
    double value() const { return gain + (goal ? 1.0 : 0.0); }
  };

  explicit ShotSearch(AttemptRun& run) : run_(run) {}

  // The swipe to play from this frame on.
  BotSwipe Choose();
  int trials() const { return trials_; }

 private:
  // Plays each candidate in a child process; the attempt is where it was before.
  std::vector<Trial> Play(const std::vector<BotSwipe>& candidates);
  Trial PlayOne(const BotSwipe& swipe);
  [[noreturn]] void TrialChild(const BotSwipe& swipe, int fd);

  AttemptRun& run_;
  int trials_ = 0;
  // Every swipe tried from this turn: the copy is deterministic, so a swipe two stages both ask for
  // (a stage's centre is the pick before it) is played once.
  std::vector<Trial> played_;
};

}  // namespace freekick
