#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace engine {
class App;
}

namespace freekick {

struct BotOptions {
  std::string level = "all";  // a level id, a comma-separated list of them, or every story and event level
  bool casual = false;
  int attempts = 10;
  int jobs = 1;
  bool bestGear = false;
  std::uint64_t seed = 1;
  std::string recordDir;  // where each level's best attempt is written as a replay; empty: nowhere
  bool recordEvery = false;  // write every attempt, not only the best
  int width = 540;
  int height = 960;
};

// Plays levels with the bot and prints one line per level:
// {"event":"bot","level":"Level014","player":"casual","attempts":50,"wins":31,"stars":[4,9,12,6],"meanShots":3.1}
// Every attempt runs in a process of its own forked from this untouched one, up to `jobs` at once,
// and starts from a fresh save with a seed made of the run's seed, the level and the attempt's
// number alone: the lines are the same whatever `jobs` is. A casual player's shared opening (see
// BotPlayer::SharedOpening) is searched the same way, as the level's attempt -1.
class LevelBot {
 public:
  LevelBot(engine::App& app, BotOptions options) : app_(app), options_(std::move(options)) {}

  // 0 when every level was found and played; 2 for an unknown level.
  int Run(std::ostream& out, std::ostream& err);

  // The seed of one attempt.
  static std::uint64_t AttemptSeed(std::uint64_t seed, const std::string& level, int attempt);
  // Every story and event level in map order (the endless level has no result to measure).
  static std::vector<std::string> MeasuredLevels();

 private:
  engine::App& app_;
  BotOptions options_;
};

}  // namespace freekick
