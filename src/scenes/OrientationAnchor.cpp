/*
 * Compares the anchors with the point for the current orientation in each LateUpdate and writes
 * them only when they differ.
 */
#include "scenes/OrientationAnchor.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"

namespace freekick {

void OrientationAnchor::OnEnable() {
  rect_ = &engine::RectTransform::Of(gameObject());
  // Applied at once, without waiting for the next update.
  LateUpdate();
}

void OrientationAnchor::LateUpdate() {
  const bool upright = engine::Screen::orientation() == engine::ScreenOrientation::Portrait;
  const engine::Vector2 anchor = upright ? portrait : landscape;
  if (!rect_ || (rect_->anchorMin() == anchor && rect_->anchorMax() == anchor)) return;
  rect_->SetAnchors(anchor, anchor);
}

}  // namespace freekick
