/*
 * Turns the command line into an Options value and decides whether the program goes on. CLI11
 * fills the fields and checks single values; the code after the parse handles the window size, the
 * asset folder and options that exclude each other. Those later checks throw the same kind of
 * error as the parser, so one catch block reports them all. An empty result means carry on, and a
 * number is the exit code to stop with.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <iostream>
#include <limits>

namespace freekick {
namespace {

// "540x960" -> 540, 960; false unless both are whole numbers from 1 to 16384.
bool ParseSize(const std::string& text, int& width, int& height) {
  const auto x = text.find_first_of("xX");
  if (x == std::string::npos) return false;
  int w = 0, h = 0;
  const char* begin = text.data();
  const char* end = begin + text.size();
  // from_chars stops at the first character that is not part of the number, so the end pointers
  // must be compared as well: "540x960px" parses 960 but ends before the end of the text and is
  // refused. With "x960" the width has no digits and gives an error.
  auto [wEnd, wErr] = std::from_chars(begin, begin + x, w);
  auto [hEnd, hErr] = std::from_chars(begin + x + 1, end, h);
  if (wErr != std::errc{} || hErr != std::errc{} || wEnd != begin + x || hEnd != end) return false;
  if (w < 1 || h < 1 || w > 16384 || h > 16384) return false;
  // Written only after every check has passed, so a bad size leaves the caller's values alone.
  width = w;
  height = h;
  return true;
}

}  // namespace

std::string DemoSceneName(const std::string& demo) {
  std::string name = "Demo" + demo;
  // Index 4 is the first letter after "Demo"; an empty demo name leaves just "Demo" and skips
  // this. The cast to unsigned char is needed because toupper is undefined for negative values.
  if (name.size() > 4) name[4] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[4])));
  return name;
}

std::optional<int> ParseOptions(int argc, char** argv, Options& o) {
  CLI::App cli{"freekick: a free-kick soccer game"};
  std::string size;
  // Options are bound to the fields by reference, so one that is not given keeps the default from
  // the struct.
  cli.add_flag("--headless", o.headless, "Run without a window or sound, with a fixed 1/60 s frame step");
  cli.add_option("--data-dir", o.dataDir,
                 "Folder for saved progress (default: $FREEKICK_DATA_DIR or the user's data folder)");
  cli.add_option("--assets", o.assetsDir, "Folder of the game's assets");
  cli.add_option("--seed", o.seed, "Seed of the random generator");
  cli.add_option("--script", o.script, "Run a scenario file (implies --headless)")->check(CLI::ExistingFile);
  cli.add_option("--frames", o.frames, "Headless without a script: stop after N frames")
      ->check(CLI::Range(0, std::numeric_limits<int>::max()));
  cli.add_flag("-v,--verbose", o.verbose, "Log debug messages");
  cli.add_option("--size", size, "Window size in pixels, WxH (default 540x960)");
  cli.add_option("--demo", o.demo, "Start a demo scene instead of the game (render)");
  cli.add_option("--screenshot", o.screenshot, "Write a PNG of the window after --after seconds, then quit");
  cli.add_option("--after", o.after, "Seconds of real time before the screenshot (default 1)")
      ->check(CLI::NonNegativeNumber);
  cli.add_option("--bot", o.bot, "Play LEVELID (a comma-separated list, or all) with the level bot, headless; one JSON line per level");
  cli.add_option("--player", o.player, "The bot's player: expert or casual")
      ->check(CLI::IsMember({"expert", "casual"}));
  cli.add_option("--attempts", o.attempts, "Bot attempts per level (default 10)")->check(CLI::Range(1, 10000));
  cli.add_option("--jobs", o.jobs, "Bot processes at once; 0 uses every core (default 1)")
      ->check(CLI::Range(0, 1024));
  cli.add_option("--gear", o.gear, "The bot's gear: worn (the starting gear) or best (the catalog's best)")
      ->check(CLI::IsMember({"worn", "best"}));
  cli.add_option("--record", o.record, "Folder where the bot writes each level's best attempt as a replay");
  cli.add_flag("--record-every", o.recordEvery, "With --record: write every attempt, not only the best");
  cli.add_option("--replay", o.replay, "Play a recorded attempt back, windowed or headless")
      ->check(CLI::ExistingFile);
  cli.add_option("--slow-frames", o.slowFrames,
                 "Log every frame whose CPU time passes MS milliseconds, with what it spent it on")
      ->check(CLI::NonNegativeNumber);
  cli.add_option("--until-shown", o.untilShown,
                 "Stop after the first frame that runs SCENE once it has loaded and started (start-up timing)");
  try {
    cli.parse(argc, argv);
    // Records that a size was asked for, which width and height cannot show when it equals the
    // default 540x960.
    o.sizeGiven = !size.empty();
    if (!size.empty() && !ParseSize(size, o.width, o.height)) {
      throw CLI::ValidationError("--size",
                                 "expected WxH with whole numbers from 1 to 16384, got \"" + size + "\"");
    }
    // The shipped config marks an asset folder; without it every scene would come up empty.
    std::error_code ec;
    // The error_code form does not throw, so a path that cannot be examined counts as having no
    // config. An empty folder name skips the check.
    if (!o.assetsDir.empty() &&
        !std::filesystem::is_regular_file(std::filesystem::path(o.assetsDir) / "config.json", ec)) {
      throw CLI::ValidationError("--assets",
                                 "\"" + o.assetsDir + "\" is not an asset folder (no config.json)");
    }
    // The script is tested separately because headless is not yet switched on for it at this
    // point; that happens after the checks.
    if (!o.screenshot.empty() && (o.headless || !o.script.empty())) {
      throw CLI::ValidationError("--screenshot",
                                 "needs a window; it cannot be used with --headless or --script");
    }
    if (!o.bot.empty() && (!o.script.empty() || !o.replay.empty() || !o.screenshot.empty())) {
      throw CLI::ValidationError("--bot", "cannot be used with --script, --replay or --screenshot");
    }
    // A replay combined with the bot has already been refused above, so only the script is left to
    // test.
    if (!o.replay.empty() && !o.script.empty()) {
      throw CLI::ValidationError("--replay", "cannot be used with --script");
    }
  } catch (const CLI::ParseError& e) {
    // Help and version print in full and succeed; any error is one line naming the option, exit 2.
    if (e.get_exit_code() == 0) return cli.exit(e);
    std::cerr << "freekick: " << e.what() << " (see --help)\n";
    return 2;
  }
  if (!o.script.empty() || !o.bot.empty()) o.headless = true;
  return std::nullopt;
}

}  // namespace freekick
