#include "app/Options.h"

#include <CLI/CLI.hpp>

namespace freekick {

std::optional<int> ParseOptions(int argc, char** argv, Options& o) {
  CLI::App cli{"freekick: a free-kick soccer game"};
  cli.add_flag("--headless", o.headless, "Run without a window or sound, with a fixed 1/60 s frame step");
  cli.add_option("--data-dir", o.dataDir, "Folder for saved progress (default: $FREEKICK_DATA_DIR or the user's data folder)");
  cli.add_option("--assets", o.assetsDir, "Folder of the game's assets");
  cli.add_option("--seed", o.seed, "Seed of the random generator");
  cli.add_option("--script", o.script, "Run a scenario file (implies --headless)")->check(CLI::ExistingFile);
  cli.add_option("--frames", o.frames, "Headless without a script: stop after N frames");
  cli.add_flag("-v,--verbose", o.verbose, "Log debug messages");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return cli.exit(e);
  }
  if (!o.script.empty()) o.headless = true;
  return std::nullopt;
}

}  // namespace freekick
