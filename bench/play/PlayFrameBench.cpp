// One rendered frame of the real play scene with its stadium, crowd, outfits and HUD: the world's step
// (input, physics, animations, routines, the UI) and our whole CPU side of drawing it (collect, cull,
// sort, strips, particles, the overlay and every GL call) into NullGl, so the driver's time is left
// out. One benchmark per stadium, the kicker standing in his hold, the ball on its spot; and one of
// the map, whose frame is nearly all UI (its scroll of level nodes, most of them masked out).
#include <benchmark/benchmark.h>

#include <memory>

#include "core/GuiManager.h"
#include "engine/TempDir.h"
#include "engine/core/Engine.h"
#include "engine/platform/Files.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/NullGl.h"
#include "engine/render/RenderSystem.h"
#include "physics/SwipeFeed.h"
#include "play/LevelManager.h"
#include "scenes/GamePlayScene.h"
#include "scenes/MapScene.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
// A level of each stadium, in stadium order.
constexpr const char* kLevels[] = {"Level000", "Level015", "Level030", "Level045"};

void BM_PlaySceneFrame(benchmark::State& state) {
  engine::NullGl::Install();
  testing_support::TempDir data;
  engine::Files::SetDataDir(data.path());
  freekick::testing_support::ResetPlayState(5);
  freekick::GuiManager::SetLives(freekick::GuiManager::maxLives);
  freekick::LevelManager::currentLevel = freekick::LevelManager::Find(kLevels[state.range(0)]);
  auto world = std::make_unique<engine::World>();
  freekick::BuildGamePlayScene(*world);
  engine::GlRenderer renderer;
  auto& system = world->System<engine::RenderSystem>();
  // Past the kicker's run-up: everything awake, the painted crowd flipping, the boards turning.
  for (int i = 0; i < 240; ++i) freekick::testing_support::HeadlessFrame(*world);
  for (auto _ : state) {
    freekick::testing_support::HeadlessFrame(*world);
    system.BuildFrame(kWidth, kHeight);
    renderer.DrawFrame(kWidth, kHeight);
  }
  engine::NullGl::ResetCounters();
  freekick::testing_support::HeadlessFrame(*world);
  system.BuildFrame(kWidth, kHeight);
  renderer.DrawFrame(kWidth, kHeight);
  state.counters["renderers"] = static_cast<double>(system.renderers().size());
  state.counters["draw_calls"] = static_cast<double>(engine::NullGl::counters().drawCalls);
  state.counters["instanced_draws"] = static_cast<double>(engine::NullGl::counters().instancedDrawCalls);
  state.counters["instances"] = static_cast<double>(engine::NullGl::counters().instancesDrawn);
  state.counters["gl_state_changes"] = static_cast<double>(engine::NullGl::counters().stateChanges);
  world.reset();
  engine::Files::ResetDataDir();
}
BENCHMARK(BM_PlaySceneFrame)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

void BM_MapSceneFrame(benchmark::State& state) {
  engine::NullGl::Install();
  testing_support::TempDir data;
  engine::Files::SetDataDir(data.path());
  freekick::testing_support::ResetPlayState(5);
  auto world = std::make_unique<engine::World>();
  freekick::BuildMapScene(*world);
  engine::GlRenderer renderer;
  // As in a window: the step itself builds the frame and fills the UI's draw list.
  engine::RenderSystem::AttachPresenter();
  // Past the opening: the panels that show themselves at start are up and settled.
  for (int i = 0; i < 240; ++i) freekick::testing_support::HeadlessFrame(*world);
  for (auto _ : state) {
    freekick::testing_support::HeadlessFrame(*world);
    renderer.DrawFrame(kWidth, kHeight);
  }
  freekick::testing_support::HeadlessFrame(*world);
  state.counters["quads"] = static_cast<double>(engine::DrawList2D::Frame().quads().size());
  engine::RenderSystem::DetachPresenter();
  world.reset();
  engine::Files::ResetDataDir();
}
BENCHMARK(BM_MapSceneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
