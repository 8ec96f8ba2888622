#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/DrawList2D.h"

namespace engine {

// Text for the overlays the engine draws itself (the SDK seams' screens, demos), written straight
// into a DrawList2D. `size` is the height of a capital letter in pixels; text is laid out from its
// left end on its baseline, origin bottom left. The block font serves until another is installed.
class OverlayFont {
 public:
  virtual ~OverlayFont() = default;
  virtual float Measure(std::string_view text, float size) const = 0;
  virtual void Draw(DrawList2D& list, std::string_view text, Vector2 baselineLeft, float size, Color color,
                    const Rect* clip = nullptr) const = 0;

  static const OverlayFont& Current();
  // nullptr goes back to the block font.
  static void Install(std::shared_ptr<const OverlayFont> font);
};

}  // namespace engine
