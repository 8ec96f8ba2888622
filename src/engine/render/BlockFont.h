#pragma once

#include "engine/render/OverlayFont.h"

namespace engine {

// A built-in font of square strokes (stb's easy font): no texture, ASCII only (other characters
// show as '?'), each stroke one quad.
class BlockFont : public OverlayFont {
 public:
  float Measure(std::string_view text, float size) const override;
  void Draw(DrawList2D& list, std::string_view text, Vector2 baselineLeft, float size, Color color,
            const Rect* clip = nullptr) const override;
};

}  // namespace engine
