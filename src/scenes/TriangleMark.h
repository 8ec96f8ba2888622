#pragma once

#include "engine/ui/Graphic.h"

namespace freekick {

// A triangle filling its rect with its point at the bottom: the roulettes' pointers.
class TriangleMark : public engine::Graphic {
 public:
  void Populate(engine::UiPainter& painter, const engine::UiNode& node) override;
};

}  // namespace freekick
