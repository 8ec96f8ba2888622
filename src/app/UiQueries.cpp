#include "app/UiQueries.h"

#include <optional>
#include <vector>

#include "app/ScenarioRunner.h"
#include "engine/core/Engine.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace freekick {
namespace {

using engine::GameObject;
using engine::Rect;
using engine::UiNode;

// The part of an element a player can see: it is walked (active in hierarchy, on a canvas), overlaps
// the screen inside its masks, and is not fully transparent. An element without size counts by its
// centre.
std::optional<Rect> VisibleArea(const UiNode& node) {
  const Rect screen{0, 0, static_cast<float>(engine::Screen::width()),
                    static_cast<float>(engine::Screen::height())};
  const bool drawn = node.graphic && node.drawsGraphic;
  const float opacity = node.alpha * (drawn ? node.graphic->drawColor().a : 1.0f);
  if (opacity <= 0) return std::nullopt;
  const Rect& r = node.screenRect;
  if (r.width <= 0 || r.height <= 0) {
    const engine::Vector2 centre{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    const bool inside = screen.Contains(centre) && (!node.clipped || node.clip.Contains(centre));
    return inside ? std::optional<Rect>(Rect{centre.x, centre.y, 0, 0}) : std::nullopt;
  }
  const Rect area = engine::Intersect(node.visibleRect(), screen);
  if (area.width <= 0 || area.height <= 0) return std::nullopt;
  return area;
}

// Visible elements named `name` (or at the path "a/b/c"), in drawing order: the last is on top.
std::vector<std::pair<GameObject*, Rect>> VisibleNamed(const std::string& name) {
  std::vector<std::pair<GameObject*, Rect>> out;
  engine::World* world = engine::World::Current();
  engine::UISystem* ui = world ? world->FindSystem<engine::UISystem>() : nullptr;
  if (!ui) return out;
  const GameObject* byPath = name.find('/') != std::string::npos ? world->Find(name) : nullptr;
  ui->Walk([&](const UiNode& node) {
    const bool named = byPath ? node.gameObject == byPath : node.gameObject->name() == name;
    if (!named) return;
    if (auto area = VisibleArea(node)) out.emplace_back(node.gameObject, *area);
  });
  return out;
}

std::optional<std::string> Visible(const std::string& name) {
  if (!VisibleNamed(name).empty()) return "true";
  // Objects outside the UI have no screen rule here: they count while active.
  engine::World* world = engine::World::Current();
  const GameObject* go = world ? world->Find(name) : nullptr;
  return (go && !go->GetComponent<engine::RectTransform>()) ? "true" : "false";
}

std::optional<std::string> TextOf(const std::string& name) {
  const auto visible = VisibleNamed(name);
  engine::World* world = engine::World::Current();
  const GameObject* go = !visible.empty() ? visible.back().first : (world ? world->Find(name) : nullptr);
  if (!go) return std::nullopt;
  const auto* text = go->GetComponentInChildren<engine::Text>();
  if (!text) return std::nullopt;
  return text->text();
}

}  // namespace

void RegisterUiQueries() {
  ScenarioRunner::SetLocator([](const std::string& name) -> std::optional<engine::Vector2> {
    const auto visible = VisibleNamed(name);
    if (visible.empty()) return std::nullopt;
    const Rect& r = visible.back().second;
    return engine::Vector2{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
  });
  ScenarioRunner::RegisterQuery("visible", {true, Visible, {}});
  ScenarioRunner::RegisterQuery("text", {true, TextOf, {}});
}

}  // namespace freekick
