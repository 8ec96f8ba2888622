#pragma once

#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/DrawList2D.h"

namespace engine {

class Font;
class TextLayout;
class Texture;

inline Color Tinted(Color a, Color b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Adds UI quads to a draw list under the current clip and opacity; quads wholly clipped or
// transparent are left out. Texture coordinates run like the screen: (0, 0) is the image's lower-left
// corner and v grows upwards; a quad's uvMin goes with its min (lower-left) corner.
class UiPainter {
 public:
  explicit UiPainter(DrawList2D& list) : list_(list) {}

  void SetClip(bool clipped, const Rect& clip) {
    clipped_ = clipped;
    clip_ = clip;
  }
  void SetAlpha(float alpha) { alpha_ = alpha; }

  void Add(Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax, Color color, const Texture* texture);
  void Add(const Rect& rect, Color color, const Texture* texture = nullptr) {
    Add({rect.x, rect.y}, {rect.x + rect.width, rect.y + rect.height}, {0, 0}, {1, 1}, color, texture);
  }
  // Draws laid-out text whose box has its lower-left corner at `origin` (pixels), at `pixelSize`; the
  // layout was built at pixelSize / layoutScale, and its pens are scaled by layoutScale. `moving`:
  // the drawn size is changing from frame to frame (see Font::BakedSize).
  void AddText(Font& font, const TextLayout& layout, Vector2 origin, float pixelSize, Color color,
               float layoutScale = 1, bool moving = false);

 private:
  DrawList2D& list_;
  bool clipped_ = false;
  Rect clip_;
  float alpha_ = 1;
};

}  // namespace engine
