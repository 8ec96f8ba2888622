/*
 * Keeps an object's scale matched to the room in its parent's rect, checked on enabling and again
 * every late update.
 */
#include "scenes/FitToScreen.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace freekick {

void FitToScreen::OnEnable() {
  engine::Transform* parent = transform().parent();
  room_ = parent ? parent->gameObject().GetComponent<engine::RectTransform>() : nullptr;
  Fit();
}

void FitToScreen::LateUpdate() {
  Fit();
}

void FitToScreen::Fit() {
  if (!room_ || size.x <= 0 || size.y <= 0) return;
  const engine::Rect room = room_->rect();
  // The tighter axis decides: a 1000 x 1000 footprint in a 1600 x 720 room gets 0.72.
  const float scale = std::clamp(std::min(room.width / size.x, room.height / size.y), 0.05f, 1.0f);
  if (transform().localScale().x == scale) return;
  transform().SetLocalScale({scale, scale, 1});
}

}  // namespace freekick
