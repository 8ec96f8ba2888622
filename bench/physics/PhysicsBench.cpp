#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "physics/GoalDetermine.h"
#include "physics/PlayInputs.h"
#include "physics/SwipeFeed.h"
#include "scenes/GamePlayScene.h"
#if FREEKICK_HAS_SWEEP
#include "physics/TunnelSweep.h"
#endif

namespace {

using engine::Vector2;

constexpr double kFrame = 1.0 / 60.0;

// Ten shots in the play scene, headless, one frame of 1/60 s after another: the swipe, the flight
// with the keeper, slow motion every third shot, the report and the pause before the next turn.
void BM_TenShotsHeadless(benchmark::State& state) {
  const std::pair<Vector2, Vector2> swipes[] = {
      {{0.5f, 0.15f}, {0.5f, 0.45f}},  {{0.5f, 0.1f}, {0.36f, 0.62f}}, {{0.5f, 0.1f}, {0.64f, 0.62f}},
      {{0.5f, 0.1f}, {0.5f, 0.62f}},   {{0.45f, 0.1f}, {0.7f, 0.5f}},  {{0.55f, 0.1f}, {0.3f, 0.5f}},
      {{0.5f, 0.15f}, {0.55f, 0.4f}},  {{0.5f, 0.1f}, {0.2f, 0.7f}},   {{0.5f, 0.1f}, {0.8f, 0.7f}},
      {{0.5f, 0.15f}, {0.45f, 0.55f}},
  };
  double simulated = 0;
  int reports = 0;
  for (auto _ : state) {
    state.PauseTiming();
    freekick::testing_support::ResetPlayState(3);
    auto world = std::make_unique<engine::World>();
    int seen = 0;
    auto sub = freekick::GoalDetermine::EventFinishShoot.Add([&](bool, freekick::Area) { ++seen; });
    state.ResumeTiming();

    freekick::BuildGamePlayScene(*world);
    int frames = 0;
    auto step = [&] {
      freekick::testing_support::HeadlessFrame(*world);
      ++frames;
    };
    const Vector2 size{540, 960};
    for (const auto& [from, to] : swipes) {
      const int before = seen;
      for (int i = 0; i < 100; ++i) step();  // the next turn is set up 1.5 s after a report
      freekick::testing_support::FeedSwipe(from * size, to * size, 9, step);
      for (int i = 0; i < 900 && seen == before; ++i) step();
    }

    state.PauseTiming();
    freekick::GoalDetermine::EventFinishShoot.Remove(sub);
    world.reset();
    simulated += frames * kFrame;
    reports += seen;
    state.ResumeTiming();
  }
  state.counters["simulated_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
  state.counters["reports_per_run"] = static_cast<double>(reports) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_TenShotsHeadless)->Unit(benchmark::kMillisecond);

#if FREEKICK_HAS_SWEEP
// 6,000 shots at the post and the bar; the label names any overlapping shot that made no contact.
void BM_WoodworkTunnellingSweep(benchmark::State& state) {
  freekick::testing_support::TunnelSweep::Result r;
  for (auto _ : state) {
    r = freekick::testing_support::TunnelSweep{5, 40, 15}.Run();
    benchmark::DoNotOptimize(r);
  }
  state.counters["shots"] = r.shots;
  state.counters["overlapping"] = r.overlapping;
  state.counters["missed"] = r.missed;
  state.SetLabel(r.missed == 0 ? "no ball through the woodwork"
                               : std::to_string(r.missed) + " overlapping shots passed through the woodwork");
}
BENCHMARK(BM_WoodworkTunnellingSweep)->Unit(benchmark::kMillisecond)->Iterations(1);
#endif

}  // namespace

BENCHMARK_MAIN();
