/*
 * Paints a wheel of coloured sectors with a rim and a hub out of upright screen rectangles.
 * Populate finds the wheel's centre, size and turn on screen, then paints rim, sectors and hub in
 * that order, each smaller shape over the last. The strips stay upright while the wheel spins, so
 * the turn enters only as an angle that decides which colour each piece takes.
 */
#include "scenes/WheelFace.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"
#include "engine/ui/UiNode.h"

namespace freekick {
namespace {

// Vertical strips a few pixels wide: fine enough for a smooth edge at any size the menus use.
int Columns(float radius) {
  // Strips are about 3 units wide: a radius of 150 gives 100 of them. The upper limit is reached
  // at a radius of 360, and beyond it the strips widen.
  return std::clamp(static_cast<int>(std::ceil(2 * radius / 3.0f)), 16, 240);
}

}  // namespace

void WheelFace::Populate(engine::UiPainter& painter, const engine::UiNode& node) {
  const engine::Rect& r = node.localRect;
  const engine::Vector4 centre = node.toScreen * engine::Vector4(r.x + r.width / 2, r.y + r.height / 2, 0, 1);
  // The matrix's first column is where the local x axis lands on screen: its length is the scale
  // and its direction the turn. Scale is taken from this axis alone.
  const engine::Vector3 xAxis(node.toScreen[0]);
  const float radius = glm::length(xAxis) * std::min(r.width, r.height) / 2;
  const float turn = std::atan2(xAxis.y, xAxis.x) * engine::Mathf::Rad2Deg;
  const engine::Vector2 c{centre.x, centre.y};
  Disc(painter, c, radius, Tinted(rimColor, drawColor()));
  Sectors(painter, c, radius * (1 - rimWidth), turn);
  Disc(painter, c, radius * hubRadius, Tinted(hubColor, drawColor()));
}

void WheelFace::Disc(engine::UiPainter& painter, engine::Vector2 centre, float radius,
                     engine::Color color) const {
  const int columns = Columns(radius);
  const float width = 2 * radius / static_cast<float>(columns);
  for (int i = 0; i < columns; ++i) {
    const float dx = -radius + width * (static_cast<float>(i) + 0.5f);
    // Half the circle's height at the strip's middle. The clamp keeps a rounding error near the
    // edge from reaching the square root as a negative.
    const float h = std::sqrt(std::max(0.0f, radius * radius - dx * dx));
    painter.Add({centre.x + dx - width / 2, centre.y - h}, {centre.x + dx + width / 2, centre.y + h}, {0, 0},
                {1, 1}, color, nullptr);
  }
}

// Each strip is split where the sector edges cross it, and each piece takes the colour of the sector
// its middle lies in.
void WheelFace::Sectors(engine::UiPainter& painter, engine::Vector2 centre, float radius,
                        float turnDegrees) const {
  const int count = static_cast<int>(sectorColors.size());
  if (count == 0) return;
  const float span = 360.0f / static_cast<float>(count);
  // Screen angle (counter-clockwise from +x) of sector 0's centre.
  const float top = 90 + turnDegrees;
  const int columns = Columns(radius);
  const float width = 2 * radius / static_cast<float>(columns);
  // Kept outside the loop so its storage is reused; each strip starts afresh with just its bottom
  // and top.
  std::vector<float> cuts;
  for (int i = 0; i < columns; ++i) {
    const float dx = -radius + width * (static_cast<float>(i) + 0.5f);
    const float h = std::sqrt(std::max(0.0f, radius * radius - dx * dx));
    cuts.assign({-h, h});
    for (int k = 0; k < count; ++k) {
      const float edge = (top + span / 2 - span * static_cast<float>(k)) * engine::Mathf::Deg2Rad;
      const float ca = std::cos(edge);
      // An edge is a ray from the centre, but the tangent describes the whole line, so edges
      // pointing to the other half are skipped. Nearly vertical ones are too, as their tangent is
      // huge.
      if (std::fabs(ca) < 1e-6f || (ca > 0) != (dx > 0)) continue;
      const float y = dx * std::tan(edge);
      if (y > -h && y < h) cuts.push_back(y);
    }
    // Edges are found in sector order, not by height, and the pieces are taken between
    // neighbouring cuts.
    std::sort(cuts.begin(), cuts.end());
    for (size_t j = 0; j + 1 < cuts.size(); ++j) {
      if (cuts[j + 1] - cuts[j] < 0.01f) continue;
      const float mid = (cuts[j] + cuts[j + 1]) / 2;
      const float angle = std::atan2(mid, dx) * engine::Mathf::Rad2Deg;
      // Sectors run clockwise from the top. With 8 of them and no turn, angle 0 is 90 degrees on,
      // and 90 / 45 gives sector 2. Angle 100 becomes 350, which rounds to 8, and the remainder
      // brings it back to sector 0.
      const int k = engine::Mathf::RoundToInt(engine::Mathf::Repeat(top - angle, 360.0f) / span) % count;
      painter.Add({centre.x + dx - width / 2, centre.y + cuts[j]},
                  {centre.x + dx + width / 2, centre.y + cuts[j + 1]}, {0, 0}, {1, 1},
                  Tinted(sectorColors[k], drawColor()), nullptr);
    }
  }
}

}  // namespace freekick
