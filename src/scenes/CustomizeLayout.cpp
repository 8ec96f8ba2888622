/*
 * Fits the screen's parts each time it is enabled, and afterwards only when a frame finds the
 * orientation changed. Parts whose pointers are null are left alone.
 */
#include "scenes/CustomizeLayout.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace freekick {

void CustomizeLayout::OnEnable() {
  Fit(true);
}

void CustomizeLayout::LateUpdate() {
  Fit(false);
}

void CustomizeLayout::Fit(bool force) {
  const bool portrait = engine::Screen::orientation() == engine::ScreenOrientation::Portrait;
  // portrait_ starts true, so without the force a first show in portrait would be taken for
  // already fitted and leave the parts as they were built.
  if (!force && portrait == portrait_) return;
  portrait_ = portrait;
  if (card) {
    card->SetAnchors(portrait ? engine::Vector2{0.5f, 0} : engine::Vector2{0.75f, 0.5f},
                     portrait ? engine::Vector2{0.5f, 0} : engine::Vector2{0.75f, 0.5f});
    card->SetAnchoredPosition(portrait ? engine::Vector2{0, 260} : engine::Vector2{-20, -120});
  }
  if (rightArrow) {
    const engine::Vector2 anchor = portrait ? engine::Vector2{1, 0.5f} : engine::Vector2{0.5f, 0.5f};
    rightArrow->SetAnchors(anchor, anchor);
  }
  if (side) side->SetActive(!portrait);
  if (camera)
    camera->SetRect(portrait ? engine::Rect{0, 0, 1, 1} : engine::Rect{0, 0, 0.5f, landscapeViewHeight});
}

}  // namespace freekick
