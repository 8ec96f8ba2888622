// A full attempt of a 10-shot level in the play scene, headless: the life charge, the kicker's run-up
// and hold, each swipe, flight and report, the pause before every next turn, and the result screen.
// simulated_s is simulated seconds per second of wall time: the attempt runs that many times real time.
#include <benchmark/benchmark.h>

#include <string>

#include "core/GuiManager.h"
#include "engine/TempDir.h"
#include "engine/core/Engine.h"
#include "engine/platform/Files.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "physics/PlayInputs.h"
#include "physics/SwipeFeed.h"
#include "play/HudSetter.h"
#include "play/LevelManager.h"
#include "scenes/GamePlayScene.h"

namespace {

using engine::Vector2;

constexpr double kFrame = 1.0 / 60.0;

void BM_TenShotAttemptHeadless(benchmark::State& state) {
  const std::pair<Vector2, Vector2> swipes[] = {
      {{0.5f, 0.1f}, {0.61f, 0.52f}},  {{0.5f, 0.1f}, {0.39f, 0.52f}}, {{0.5f, 0.15f}, {0.5f, 0.45f}},
      {{0.5f, 0.1f}, {0.64f, 0.62f}},  {{0.45f, 0.1f}, {0.7f, 0.5f}},  {{0.55f, 0.1f}, {0.3f, 0.5f}},
      {{0.5f, 0.2f}, {0.15f, 0.6f}},   {{0.5f, 0.1f}, {0.36f, 0.62f}}, {{0.5f, 0.1f}, {0.8f, 0.7f}},
      {{0.5f, 0.15f}, {0.45f, 0.55f}},
  };
  testing_support::TempDir data;
  engine::Files::SetDataDir(data.path());
  double simulated = 0;
  int results = 0;
  int shots = 0;
  auto resultSubscription = freekick::HudSetter::OnShowResult.Add([&](bool, int) { ++results; });
  for (auto _ : state) {
    state.PauseTiming();
    freekick::testing_support::ResetPlayState(5);
    freekick::GuiManager::SetLives(freekick::GuiManager::maxLives);
    // Level014: ten shots against keeper 4 with a wall and random spots; no score ends it early
    // unless it reaches the top threshold.
    freekick::LevelManager::currentLevel = freekick::LevelManager::Find("Level014");
    auto world = std::make_unique<engine::World>();
    const int resultsBefore = results;
    state.ResumeTiming();

    freekick::BuildGamePlayScene(*world);
    int frames = 0;
    auto step = [&] {
      freekick::testing_support::HeadlessFrame(*world);
      ++frames;
    };
    const Vector2 size{540, 960};
    for (const auto& [from, to] : swipes) {
      if (results > resultsBefore || freekick::HudSetter::finish) break;
      for (int i = 0; i < 150; ++i) step();  // the run-up and hold, or the pause after the last report
      freekick::testing_support::FeedSwipe(from * size, to * size, 9, step);
      ++shots;
      for (int i = 0; i < 300; ++i) step();  // the flight and the report
    }
    for (int i = 0; i < 120 && results == resultsBefore; ++i) step();  // the result screen

    state.PauseTiming();
    engine::Time::SetTimeScale(1);
    world.reset();
    simulated += frames * kFrame;
    state.ResumeTiming();
  }
  freekick::HudSetter::OnShowResult.Remove(resultSubscription);
  engine::Files::ResetDataDir();
  state.counters["simulated_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
  state.counters["shots_per_attempt"] = static_cast<double>(shots) / static_cast<double>(state.iterations());
  state.counters["results_per_attempt"] =
      static_cast<double>(results) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_TenShotAttemptHeadless)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
