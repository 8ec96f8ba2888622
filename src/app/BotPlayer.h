#pragma once

#include <cstdint>
#include <optional>
#include <random>

#include "app/AttemptRun.h"
#include "app/BotSwipe.h"

namespace freekick {

class LevelInfo;

// A player of one attempt. The expert plays the search's swipe at once, the casual player aims at the
// same swipe but with a human hand: a late start, a wobbly direction and length and an uneven pace,
// drawn from its own generator so the game's randomness stays the game's.
class BotPlayer {
 public:
  // The casual hand; the figures are the ones docs/levels.md gives.
  struct Noise {
    float directionDegrees = 6.0f;  // sd of the turn of each stroke of the swipe
    float lengthFraction = 0.20f;   // sd of the stretch of each stroke
    float startJitter = 0.03f;      // sd of the press point, in screen fractions
    float paceFraction = 0.25f;     // sd of the stretch of the swipe's duration
    int reactionMinFrames = 12;     // the press comes 0.2 s to 0.8 s after the control shows
    int reactionMaxFrames = 48;
  };

  // `opening`, when given, is what the player means to play on the attempt's first turn (a casual
  // player's shared intention, see LevelBot); otherwise the first turn is searched like any other.
  BotPlayer(AttemptRun& run, bool casual, std::uint64_t seed, std::optional<BotSwipe> opening = std::nullopt);

  // Whether every attempt of the level opens on the same turn: a fixed spot and no targets, whose
  // places are drawn afresh each attempt. The expert's intention for that turn can then be shared.
  static bool SharedOpening(const LevelInfo& level);
  // Whether the level's turns change only with the spot: no targets and no boxes.
  static bool Plain(const LevelInfo& level);

  // Plays until the result screen shows (or the attempt stalls); returns how it ended.
  AttemptOutcome Play();
  int trials() const { return trials_; }

 private:
  // The swipe the player means to play from this frame: the expert's search.
  BotSwipe Intend();
  void PlaySwipe(const BotSwipe& swipe);
  BotSwipe Shaken(const BotSwipe& intended);

  AttemptRun& run_;
  bool casual_;
  Noise noise_;
  std::mt19937_64 hand_;
  int trials_ = 0;
  std::optional<BotSwipe> opening_;
  std::optional<BotSwipe> habit_;
  engine::Vector3 habitSpot_;
};

}  // namespace freekick
