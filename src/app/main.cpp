#include <chrono>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>
#include <thread>

#include "app/FixedStepBackend.h"
#include "app/GameQueries.h"
#include "app/LevelBot.h"
#include "app/Replay.h"
#include "app/Options.h"
#include "app/ScenarioRunner.h"
#include "app/WindowSetup.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/platform/App.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Files.h"
#include "engine/platform/Screen.h"
#include "engine/web/WebSystem.h"
#include "scenes/Scenes.h"

namespace {
constexpr size_t kMaxScriptBytes = 1u << 20;
// Time a frame's step may reach with a slice of a staged scene load in it. The slice is timed on the
// steady clock, a few nanoseconds a reading, not on the thread's CPU clock, a system call: a slice
// cut short by the thread being descheduled only ends early.
constexpr double kLoadFrameMilliseconds = 0.6;
}  // namespace

int main(int argc, char** argv) {
  freekick::Options options;
  if (auto code = freekick::ParseOptions(argc, argv, options)) return *code;

  engine::Log::SetLevel(options.verbose ? engine::LogLevel::Debug : engine::LogLevel::Info);
  if (!options.dataDir.empty()) engine::Files::SetDataDir(options.dataDir);
  if (!options.assetsDir.empty()) engine::Assets::SetRoot(options.assetsDir);
  // What a write cut short by a crash or a kill left behind.
  engine::Files::RemoveStaleTemps(engine::Files::DataDir());
  // Headless runs are reproducible by default; a played game varies.
  engine::Random::InitState(options.seed.value_or(options.headless ? 1 : std::random_device{}()));

  std::optional<freekick::Replay> replay;
  if (!options.replay.empty()) {
    std::ifstream file(options.replay);
    std::string error;
    if (file) replay = freekick::Replay::Parse(file, error);
    if (!replay) {
      std::cerr << "--replay " << options.replay << ": " << (file ? error : "cannot be read") << "\n";
      return 2;
    }
    // The recorded screen size, unless asked otherwise: the launch reads the screen in pixels.
    if (!options.sizeGiven) {
      options.width = replay->setup.width;
      options.height = replay->setup.height;
    }
  }

  // A replay's screenshot shows how it ended, so it is taken after the playback, not on a clock.
  std::string replayScreenshot;
  if (replay) std::swap(replayScreenshot, options.screenshot);

  freekick::RegisterScenes();
  freekick::RegisterGameQueries();

  engine::Screen::SetSize(options.width, options.height);
  // Made before the app, so gone after it: joins a set-up of libcurl begun ahead.
  struct WebSetUp {
    ~WebSetUp() { engine::WebClient::FinishLibraryAhead(); }
  } webSetUp;
  std::unique_ptr<engine::PlatformBackend> backend;
  engine::SdlWindowBackend* window = nullptr;
  if (!options.headless) {
    if (auto opened = freekick::OpenWindow(options)) {
      window = opened.get();
      backend = std::move(opened);
      // A window gets sound too; headless runs keep the silent backend that logs what played.
      engine::AudioSystem::UseMixerBackend();
      engine::WebClient::InitLibraryAhead();
    } else if (!options.screenshot.empty()) {
      std::cerr << "No window to take a screenshot of\n";
      return 1;
    } else {
      engine::Log::Warning("No window could be opened; running headless");
    }
  }
  if (!backend) backend = std::make_unique<engine::HeadlessBackend>();
  // A replay steps its frames as the headless run that made it did.
  if (replay && window) backend = std::make_unique<freekick::FixedStepBackend>(std::move(backend), 1.0 / 60.0);
  engine::App app(std::move(backend));
  app.ReportFramesOver(options.slowFrames);
  // A window builds a scene a slice a frame while the old one keeps drawing; a replay steps its frames
  // as the headless run that made it did, so its loads stay whole.
  if (window && !replay) {
    app.world().SetStagedLoads(kLoadFrameMilliseconds, [] {
      return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
    });
  }
  if (app.headless())
    app.world().System<engine::WebSystem>().PaceWhilePending(std::chrono::microseconds(16'667));

  if (!options.bot.empty()) {
    freekick::BotOptions bot;
    bot.level = options.bot;
    bot.casual = options.player == "casual";
    bot.attempts = options.attempts;
    bot.jobs = options.jobs > 0 ? options.jobs : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    bot.bestGear = options.gear == "best";
    bot.seed = options.seed.value_or(1);
    bot.recordDir = options.record;
    bot.recordEvery = options.recordEvery;
    bot.width = options.width;
    bot.height = options.height;
    return freekick::LevelBot(app, bot).Run(std::cout, std::cerr);
  }
  if (replay) {
    // A window keeps the result screen up for three seconds; a screenshot run ends on its own clock.
    const int code = replay->PlayBack(app, std::cout, window ? 180 : 0);
    if (window && !replayScreenshot.empty()) {
      window->ScreenshotAfter(replayScreenshot, 0);
      while (!window->screenshotWritten() && app.RunFrame()) {
      }
      if (!window->screenshotWritten()) return 1;
    }
    return code;
  }

  if (!options.script.empty()) {
    // Read whole and capped: a device or a pipe given as the script must not hold the run for ever.
    const auto text = engine::Files::Read(options.script, kMaxScriptBytes);
    if (!text) {
      std::cerr << "freekick: --script: cannot read " << options.script << " (a regular file of at most "
                << kMaxScriptBytes << " bytes)\n";
      return 2;
    }
    std::istringstream script(*text);
    freekick::ScenarioRunner runner(app, std::cout, std::cerr);
    return runner.Run(script);
  }

  if (options.demo.empty()) {
    engine::SceneManager::LoadScene(0);
  } else {
    const std::string scene = freekick::DemoSceneName(options.demo);
    if (!engine::SceneManager::Lookup(scene)) {
      std::cerr << "No demo \"" << options.demo << "\"; demos:";
      for (const std::string& name : engine::SceneManager::names()) {
        if (name.rfind("Demo", 0) == 0) std::cerr << " " << name.substr(4);
      }
      std::cerr << "\n";
      return 2;
    }
    engine::SceneManager::LoadScene(scene);
  }
  const auto started = std::chrono::steady_clock::now();
  int ran = 0;
  // A window loads a scene over frames, so a start's time to a scene is counted to the scene, not in frames.
  bool shown = false;
  for (int frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
    if (!app.RunFrame()) break;
    ++ran;
    if (options.untilShown.empty()) continue;
    if (shown) break;
    const engine::World& world = app.world();
    shown = world.sceneName() == options.untilShown && !world.loadingScene();
  }
  // The windowed frame rate, for measuring a scene's cost on a real GL.
  if (window) {
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    engine::Log::Infof("{} frames in {:.2f} s: {:.1f} frames per second", ran, seconds, ran / seconds);
  }
  // A screenshot that was asked for and not written is a failed run.
  return window && !options.screenshot.empty() && !window->screenshotWritten() ? 1 : 0;
}
