/*
 * Times a whole world step with 1000 small behaviours that each add up frame time and listen to
 * one shared event. A further behaviour raises that event once per frame, so the figure covers
 * both the update calls and the fan-out to 1000 handlers.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"

namespace {

engine::Event<int> g_tick;

// A typical small game behaviour: per-frame work plus one subscription to a shared event.
class Ticker : public engine::Behaviour {
 public:
  void OnEnable() override { g_tick.Add(this, &Ticker::OnTick); }
  // Pairs with OnEnable: g_tick outlives the benchmark's World, so a subscription left behind
  // would refer to a destroyed Ticker.
  void OnDisable() override { g_tick.Remove(this, &Ticker::OnTick); }
  void Update() override { accumulated += engine::Time::deltaTime(); }
  void OnTick(int v) { ticks += v; }
  float accumulated = 0;
  int ticks = 0;
};

class Raiser : public engine::Behaviour {
 public:
  void Update() override { g_tick.Raise(1); }
};

void BM_FrameWith1000Behaviours(benchmark::State& state) {
  engine::World world;
  for (int i = 0; i < 1000; ++i) world.CreateGameObject("ticker").AddComponent<Ticker>();
  world.CreateGameObject("raiser").AddComponent<Raiser>();
  world.Step(1.0 / 60);  // Start everything
  for (auto _ : state) {
    world.Step(1.0 / 60);
  }
  state.counters["behaviours"] = 1000;
}
BENCHMARK(BM_FrameWith1000Behaviours)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
