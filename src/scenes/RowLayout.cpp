/*
 * Measures the active children that have a RectTransform, then places them in a second pass,
 * because the left edge depends on the total width.
 */
#include "scenes/RowLayout.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace freekick {

void RowLayout::LateUpdate() {
  std::vector<engine::RectTransform*> shown;
  float width = 0;
  for (engine::Transform* child : transform().children()) {
    if (!child->gameObject().activeSelf()) continue;
    auto* rect = child->gameObject().GetComponent<engine::RectTransform>();
    if (!rect) continue;
    if (!shown.empty()) width += spacing;
    width += rect->size().x;
    shown.push_back(rect);
  }
  // Widths 100 and 50 with spacing 30 total 180: x starts at -90 and the centres land on -40 and
  // 65.
  float x = -width * 0.5f;
  for (engine::RectTransform* rect : shown) {
    const float w = rect->size().x;
    const engine::Vector2 at = rect->anchoredPosition();
    if (at.x != x + w * 0.5f) rect->SetAnchoredPosition({x + w * 0.5f, at.y});
    x += w + spacing;
  }
}

}  // namespace freekick
