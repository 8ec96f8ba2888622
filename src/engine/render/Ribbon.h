#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

class DrawCollector;
class Material;

struct RibbonPoint {
  Vector3 position{0, 0, 0};
  float width = 1;
  Color color;
};

// A strip through a list of points that turns its flat side toward the camera; lines and trails
// are drawn this way. Texture u runs 0..1 along the strip, v across it.
class Ribbon {
 public:
  static void Append(const std::vector<RibbonPoint>& points, const Material& material, DrawCollector& out);
};

}  // namespace engine
