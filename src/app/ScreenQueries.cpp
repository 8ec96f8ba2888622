/*
 * Answers two scenario queries by reading the current window size and UI tree each time one is
 * asked. RegisterScreenQueries hands both handlers to ScenarioRunner without a setter, so they
 * only read.
 */
#include "app/ScreenQueries.h"

#include <string>

#include "app/ScenarioRunner.h"
#include "engine/core/Engine.h"
#include "engine/platform/Screen.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UiNode.h"

namespace freekick {
namespace {

std::optional<std::string> ScreenSize(const std::string&) {
  return std::to_string(engine::Screen::width()) + "x" + std::to_string(engine::Screen::height());
}

std::optional<std::string> OnScreen(const std::string& name) {
  engine::World* world = engine::World::Current();
  engine::UISystem* ui = world ? world->FindSystem<engine::UISystem>() : nullptr;
  // Without a world or a UI system the answer is still False, not an empty result.
  if (!ui) return "False";
  // Half a pixel of slack for rounding at the edges.
  const float w = static_cast<float>(engine::Screen::width()) + 0.5f;
  const float h = static_cast<float>(engine::Screen::height()) + 0.5f;
  // Names may repeat: one visible match that fits is enough, even if others are cut off.
  bool whole = false;
  ui->Walk([&](const engine::UiNode& node) {
    if (node.gameObject->name() != name || node.alpha <= 0) return;
    const engine::Rect& r = node.screenRect;
    if (r.x >= -0.5f && r.y >= -0.5f && r.x + r.width <= w && r.y + r.height <= h) whole = true;
  });
  return whole ? "True" : "False";
}

}  // namespace

void RegisterScreenQueries() {
  ScenarioRunner::RegisterQuery("screen", {false, ScreenSize, {}});
  ScenarioRunner::RegisterQuery("onScreen", {true, OnScreen, {}});
}

}  // namespace freekick
