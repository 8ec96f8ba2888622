#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/NullGl.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureGenerator.h"
#include "scenes/DemoRenderScene.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

// A hundred UI quads as a screen of the game makes them: runs of a few sprites, some text-sized
// pieces, one scrolled list clipped to its viewport.
std::vector<engine::Quad2D> UiQuads(const std::vector<std::shared_ptr<engine::Texture>>& sprites) {
  std::vector<engine::Quad2D> quads;
  for (int i = 0; i < 100; ++i) {
    engine::Quad2D q;
    const float x = static_cast<float>((i * 37) % 500), y = static_cast<float>((i * 53) % 900);
    q.min = {x, y};
    q.max = {x + 40, y + 24};
    q.texture = (i / 10) % 2 == 0 ? sprites[static_cast<size_t>(i / 20) % sprites.size()].get() : nullptr;
    q.clipped = i >= 80;
    q.clip = {20, 100, 500, 400};
    quads.push_back(q);
  }
  return quads;
}

struct DemoFrame {
  engine::World world;
  engine::GlRenderer renderer;
  std::vector<std::shared_ptr<engine::Texture>> sprites;
  std::vector<engine::Quad2D> ui;

  DemoFrame() {
    freekick::BuildDemoRenderScene(world);
    for (int i = 0; i < 30; ++i) world.Step(1.0 / 60);  // effects running, trails grown
    for (int i = 0; i < 5; ++i) {
      sprites.push_back(
          engine::TextureGenerator::Checker(64, 2 + i, engine::Color::White(), engine::Color::Black()));
    }
    ui = UiQuads(sprites);
  }
  engine::RenderSystem& system() { return world.System<engine::RenderSystem>(); }
};

// One frame of our own work: collect, cull and sort the demo scene's 3D draws, batch the UI quads,
// and issue every GL call, into a GL that does nothing (so the driver's time is left out).
void BM_DemoFrameBuildAndSubmit(benchmark::State& state) {
  engine::NullGl::Install();
  DemoFrame demo;
  for (auto _ : state) {
    for (const engine::Quad2D& q : demo.ui) engine::DrawList2D::Frame().AddQuad(q);
    demo.system().BuildFrame(kWidth, kHeight);
    demo.renderer.DrawFrame(kWidth, kHeight);
  }
  engine::NullGl::ResetCounters();
  for (const engine::Quad2D& q : demo.ui) engine::DrawList2D::Frame().AddQuad(q);
  demo.system().BuildFrame(kWidth, kHeight);
  demo.renderer.DrawFrame(kWidth, kHeight);
  const auto& frame = demo.system().frame();
  state.counters["renderers"] = static_cast<double>(demo.system().renderers().size());
  state.counters["ui_quads"] = static_cast<double>(demo.ui.size());
  state.counters["ui_batches"] = static_cast<double>(frame.overlayBatches.size());
  state.counters["draw_calls"] = static_cast<double>(engine::NullGl::counters().drawCalls);
  state.counters["gl_state_changes"] = static_cast<double>(engine::NullGl::counters().stateChanges);
  state.counters["uniform_uploads"] = static_cast<double>(engine::NullGl::counters().uniformUploads);
}
BENCHMARK(BM_DemoFrameBuildAndSubmit)->Unit(benchmark::kMicrosecond);

// The 3D part alone: renderers collected, culled and sorted for the camera.
void BM_DemoFrameBuild(benchmark::State& state) {
  DemoFrame demo;
  for (auto _ : state) benchmark::DoNotOptimize(demo.system().BuildFrame(kWidth, kHeight).passCount);
}
BENCHMARK(BM_DemoFrameBuild)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
