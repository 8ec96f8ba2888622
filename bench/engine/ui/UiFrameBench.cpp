/*
 * Measures two costs of a busy UI screen: turning the element tree into a draw list, and finding
 * what lies under a point. Both benchmarks set the screen size, build the same tree once outside
 * the timed loop, then repeat a single call on it. The tree doesn't change between iterations, so
 * the figures are for a static screen.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Screen.h"
#include "engine/render/DrawList2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace {

using namespace engine;

// 100 elements (the canvas and 11 rows of a panel with four cells, each with a caption), as a busy
// menu screen has them: progress fills, buttons, labels, nested three levels deep.
void BuildScreen(World& world) {
  // The build's asset folder is only a default; a FREEKICK_ASSETS variable in the environment,
  // even an empty one, leaves the root untouched.
  if (!std::getenv("FREEKICK_ASSETS")) Assets::SetRoot(FREEKICK_BUILD_ASSETS);
  GameObject& canvas = world.CreateGameObject("Canvas");
  canvas.AddComponent<Canvas>();
  for (int row = 0; row < 11; ++row) {
    GameObject& panel = world.CreateGameObject("Row" + std::to_string(row), &canvas.transform());
    RectTransform& rt = RectTransform::Of(panel);
    rt.SetAnchors({0, 1}, {1, 1});
    rt.SetPivot({0.5f, 1});
    rt.SetSizeDelta({-40, 160});
    // Rows hang from the canvas's top edge at a pitch of 170 and are 160 high, which leaves 10
    // between them: row 0 starts at -20, row 1 at -190.
    rt.SetAnchoredPosition({0, -20.0f - 170.0f * static_cast<float>(row)});
    panel.AddComponent<Image>().SetColor({0.1f, 0.2f, 0.3f, 0.8f});
    for (int i = 0; i < 4; ++i) {
      GameObject& cell = world.CreateGameObject("Cell", &panel.transform());
      RectTransform& c = RectTransform::Of(cell);
      // Each cell takes a quarter of the row's width, so cell 2 spans 0.5 to 0.75; the negative
      // size delta below then shrinks it to leave a gap.
      c.SetAnchors({0.25f * static_cast<float>(i), 0}, {0.25f * static_cast<float>(i + 1), 1});
      c.SetSizeDelta({-10, -10});
      if (i == 0) {
        Image& bar = cell.AddComponent<Image>();
        bar.SetType(Image::Type::Filled);
        bar.SetFillAmount(0.6f);
      } else {
        cell.AddComponent<Image>();
        cell.AddComponent<Button>();
      }
      GameObject& label = world.CreateGameObject("Label", &cell.transform());
      RectTransform::Of(label).SetAnchors({0, 0}, {1, 1});
      RectTransform::Of(label).SetSizeDelta({0, 0});
      Text& text = label.AddComponent<Text>();
      text.SetText(i == 0 ? "Level " + std::to_string(row + 1) : "Buy 250");
      text.SetAlignment(TextAnchor::MiddleCenter);
    }
  }
}

void BM_UiPopulate100Elements(benchmark::State& state) {
  Screen::SetSize(540, 960);
  World world;
  BuildScreen(world);
  UISystem& ui = world.System<UISystem>();
  DrawList2D list;
  for (auto _ : state) {
    // The list is reused across iterations; without clearing, quads would pile up and the counter
    // after the loop would no longer show a single pass.
    list.Clear();
    ui.Populate(list);
    benchmark::DoNotOptimize(list.quads().data());
  }
  state.counters["quads"] = static_cast<double>(list.quads().size());
}
BENCHMARK(BM_UiPopulate100Elements);

void BM_UiRaycast100Elements(benchmark::State& state) {
  Screen::SetSize(540, 960);
  World world;
  BuildScreen(world);
  EventSystem& events = world.System<EventSystem>();
  // The x of 270 is the middle of the 540-wide screen. Passing the result on keeps the compiler
  // from discarding it.
  for (auto _ : state) benchmark::DoNotOptimize(events.RaycastAll({270, 700}));
}
BENCHMARK(BM_UiRaycast100Elements);

}  // namespace

BENCHMARK_MAIN();
