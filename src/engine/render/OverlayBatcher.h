#pragma once

#include "engine/render/DrawList2D.h"
#include "engine/render/RenderFrame.h"

namespace engine {

// Turns the overlay's quads into triangles and runs of one texture and one scissor, keeping their
// order (later quads draw over earlier ones).
class OverlayBatcher {
 public:
  static void Build(const DrawList2D& list, RenderFrame& frame);
};

}  // namespace engine
