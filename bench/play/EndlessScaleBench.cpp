// Shots on the endless level, 10, 100 and 1,000 in one attempt: the time per shot and the memory the
// process holds must not grow with the number of shots already played. Each shot is fed as a scenario
// feeds it (150 frames for the turn pause, the run-up and the hold; a swipe; 300 frames of flight and
// report), the swipes cycling through eight aims.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>

#include "core/GuiManager.h"
#include "engine/TempDir.h"
#include "engine/core/Engine.h"
#include "engine/platform/Files.h"
#include "physics/GoalDetermine.h"
#include "physics/SwipeFeed.h"
#include "play/LevelManager.h"
#include "scenes/GamePlayScene.h"

namespace {

using engine::Vector2;

// Resident memory of this process in KiB.
double ResidentKiB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * 4.0;
}

void BM_EndlessShots(benchmark::State& state) {
  const std::pair<Vector2, Vector2> swipes[] = {
      {{0.5f, 0.1f}, {0.61f, 0.52f}}, {{0.5f, 0.1f}, {0.39f, 0.52f}}, {{0.5f, 0.15f}, {0.5f, 0.45f}},
      {{0.5f, 0.1f}, {0.64f, 0.62f}}, {{0.45f, 0.1f}, {0.7f, 0.5f}},  {{0.55f, 0.1f}, {0.3f, 0.5f}},
      {{0.5f, 0.2f}, {0.15f, 0.6f}},  {{0.5f, 0.1f}, {0.8f, 0.7f}},
  };
  const int shots = static_cast<int>(state.range(0));
  testing_support::TempDir data;
  engine::Files::SetDataDir(data.path());
  int reports = 0;
  auto sub = freekick::GoalDetermine::EventFinishShoot.Add([&](bool, freekick::Area) { ++reports; });
  double residentGrowth = 0, objectGrowth = 0;
  for (auto _ : state) {
    state.PauseTiming();
    freekick::testing_support::ResetPlayState(5);
    freekick::GuiManager::SetLives(freekick::GuiManager::maxLives);
    freekick::LevelManager::currentLevel = freekick::LevelManager::Find("LevelUnlimited");
    auto world = std::make_unique<engine::World>();
    freekick::BuildGamePlayScene(*world);
    auto step = [&] { freekick::testing_support::HeadlessFrame(*world); };
    const Vector2 size{540, 960};
    // The first shot warms the caches (textures, glyphs, pools) and is not counted.
    for (int i = 0; i < 150; ++i) step();
    freekick::testing_support::FeedSwipe(swipes[0].first * size, swipes[0].second * size, 9, step);
    for (int i = 0; i < 300; ++i) step();
    const double residentBefore = ResidentKiB();
    const double objectsBefore = static_cast<double>(world->objectCount());
    state.ResumeTiming();

    for (int shot = 0; shot < shots; ++shot) {
      for (int i = 0; i < 150; ++i) step();
      const auto& [from, to] = swipes[static_cast<size_t>(shot) % std::size(swipes)];
      freekick::testing_support::FeedSwipe(from * size, to * size, 9, step);
      for (int i = 0; i < 300; ++i) step();
    }

    state.PauseTiming();
    residentGrowth += ResidentKiB() - residentBefore;
    objectGrowth += static_cast<double>(world->objectCount()) - objectsBefore;
    engine::Time::SetTimeScale(1);
    world.reset();
    state.ResumeTiming();
  }
  freekick::GoalDetermine::EventFinishShoot.Remove(sub);
  engine::Files::ResetDataDir();
  const double runs = static_cast<double>(state.iterations());
  state.counters["per_shot"] =
      benchmark::Counter(static_cast<double>(shots), benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
  state.counters["reports_per_shot"] = reports / (runs * (shots + 1));
  state.counters["rss_growth_KiB"] = residentGrowth / runs;
  state.counters["object_growth"] = objectGrowth / runs;
}
BENCHMARK(BM_EndlessShots)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
