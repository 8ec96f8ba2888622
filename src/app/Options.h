#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace freekick {

struct Options {
  bool headless = false;
  std::string dataDir;
  std::string assetsDir;
  std::optional<std::uint64_t> seed;
  std::string script;
  int frames = -1;  // headless without a script: stop after this many frames (-1: run until stopped)
  bool verbose = false;
  int width = 540;  // window size; portrait by default
  int height = 960;
  std::string demo;        // "render" starts the scene "DemoRender"
  std::string screenshot;  // PNG written after `after` seconds of real time, then the game stops
  double after = 1.0;
  std::string bot;  // a level id or "all": play levels with the bot and print one line per level
  std::string player = "expert";
  int attempts = 10;
  int jobs = 1;  // processes at once; 0: one per core
  std::string gear = "worn";
  std::string record;  // folder for the bot's replays
  bool recordEvery = false;
  std::string replay;  // a replay file to play back
  bool sizeGiven = false;
  double slowFrames = 0;  // log frames whose CPU time passes this many milliseconds (0: none)
  std::string untilShown;  // stop after the first frame that runs this scene once it is shown
};

// Parses the command line; returns an exit code when the program should stop at once (help, errors).
std::optional<int> ParseOptions(int argc, char** argv, Options& options);

// "render" -> "DemoRender".
std::string DemoSceneName(const std::string& demo);

}  // namespace freekick
