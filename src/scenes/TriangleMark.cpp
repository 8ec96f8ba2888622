#include "scenes/TriangleMark.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/UiNode.h"

namespace freekick {

void TriangleMark::Populate(engine::UiPainter& painter, const engine::UiNode& node) {
  const engine::Rect& r = node.screenRect;
  const int columns = std::clamp(static_cast<int>(std::ceil(r.width / 2)), 4, 120);
  const float width = r.width / static_cast<float>(columns);
  for (int i = 0; i < columns; ++i) {
    // Height of the triangle at the strip's middle: full at the centre line, none at the corners.
    const float u = (static_cast<float>(i) + 0.5f) / static_cast<float>(columns);
    const float height = r.height * (1 - std::fabs(2 * u - 1));
    const float x = r.x + width * static_cast<float>(i);
    painter.Add({x, r.y + r.height - height}, {x + width, r.y + r.height}, {0, 0}, {1, 1}, drawColor(),
                nullptr);
  }
}

}  // namespace freekick
