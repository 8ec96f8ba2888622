#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"

namespace freekick {

// The roulette wheel's face: a disc cut into equal coloured sectors inside a rim, with a hub. Sector 0
// is centred at the top and the others follow clockwise. The overlay draws only upright quads, so the
// face reads its own turn from the transform and cuts the wedges itself; it turns with its object.
class WheelFace : public engine::Graphic {
 public:
  // One colour per sector.
  std::vector<engine::Color> sectorColors;
  engine::Color rimColor{0.96f, 0.78f, 0.22f, 1};
  engine::Color hubColor{0.96f, 0.78f, 0.22f, 1};
  // Shares of the radius.
  float rimWidth = 0.06f;
  float hubRadius = 0.13f;

  void Populate(engine::UiPainter& painter, const engine::UiNode& node) override;

 private:
  void Disc(engine::UiPainter& painter, engine::Vector2 centre, float radius, engine::Color color) const;
  void Sectors(engine::UiPainter& painter, engine::Vector2 centre, float radius, float turnDegrees) const;
};

}  // namespace freekick
