#include <fstream>
#include <iostream>
#include <random>

#include "app/GameQueries.h"
#include "app/Options.h"
#include "app/ScenarioRunner.h"
#include "engine/core/Engine.h"
#include "engine/platform/App.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Files.h"
#include "scenes/Scenes.h"

int main(int argc, char** argv) {
  freekick::Options options;
  if (auto code = freekick::ParseOptions(argc, argv, options)) return *code;

  engine::Log::SetLevel(options.verbose ? engine::LogLevel::Debug : engine::LogLevel::Info);
  if (!options.dataDir.empty()) engine::Files::SetDataDir(options.dataDir);
  if (!options.assetsDir.empty()) engine::Assets::SetRoot(options.assetsDir);
  // Headless runs are reproducible by default; a played game varies.
  engine::Random::InitState(options.seed.value_or(options.headless ? 1 : std::random_device{}()));

  freekick::RegisterScenes();
  freekick::RegisterGameQueries();

  if (!options.headless) {
    engine::Log::Warning("This build has no window yet; running headless");
  }
  engine::App app(std::make_unique<engine::HeadlessBackend>());

  if (!options.script.empty()) {
    std::ifstream script(options.script);
    if (!script) {
      std::cerr << "Cannot open " << options.script << "\n";
      return 2;
    }
    freekick::ScenarioRunner runner(app, std::cout, std::cerr);
    return runner.Run(script);
  }

  engine::SceneManager::LoadScene(0);
  for (int frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
    if (!app.RunFrame()) break;
  }
  return 0;
}
