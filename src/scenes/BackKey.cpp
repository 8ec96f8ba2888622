#include "scenes/BackKey.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/sdkscreens/ListScreen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UiNode.h"
#include "scenes/BackClose.h"

namespace freekick {

void BackKey::Update() {
  if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
  engine::Input::UseKey(engine::KeyCode::Escape);
  Back();
}

namespace {
// The SDK's own screens (game-services lists, the advert card) sit on canvases from this order up and
// answer the back key themselves, or not at all while an advert plays.
constexpr int kSdkScreens = engine::ListScreen::kSortingOrder;

bool SdkScreenShown() {
  engine::World* world = engine::World::Current();
  engine::UISystem* ui = world ? world->FindSystem<engine::UISystem>() : nullptr;
  if (!ui) return false;
  bool shown = false;
  ui->Walk([&](const engine::UiNode& node) {
    if (shown || !node.canvas || node.canvas->sortingOrder() < kSdkScreens) return;
    shown = node.graphic && node.drawsGraphic && node.graphic->raycastTarget() && node.blocksRaycasts &&
            node.alpha > 0 && node.screenRect.width > 0 && node.screenRect.height > 0;
  });
  return shown;
}
}  // namespace

void BackKey::Back() {
  if (SdkScreenShown()) return;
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
