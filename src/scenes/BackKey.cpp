#include "scenes/BackKey.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UiNode.h"
#include "scenes/BackClose.h"

namespace freekick {

void BackKey::Update() {
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) Back();
}

void BackKey::Back() {
  if (BackClose* top = TopMost()) {
    if (top->button) top->button->Click();
    return;
  }
  OnNothingToClose.Raise();
}

BackClose* BackKey::TopMost() {
  const auto& shown = BackClose::shown();
  if (shown.empty()) return nullptr;
  engine::World* world = engine::World::Current();
  engine::UISystem* ui = world ? world->FindSystem<engine::UISystem>() : nullptr;
  if (!ui) return shown.back();
  // Drawing order decides, not the order of showing: a panel may open under one already shown.
  BackClose* top = nullptr;
  ui->Walk([&](const engine::UiNode& node) {
    for (BackClose* panel : shown) {
      if (&panel->gameObject() == node.gameObject) top = panel;
    }
  });
  return top;
}

}  // namespace freekick
