/*
 * Turns rects and laid-out text into quads on a draw list. AddText places each glyph and passes it
 * to Add, which applies the current opacity and clip, so both must be set before the drawing they
 * apply to.
 */
#include "engine/ui/UiPainter.h"

#include <cmath>

#include "engine/ui/Font.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiNode.h"

namespace engine {

void UiPainter::Add(Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax, Color color,
                    const Texture* texture) {
  color.a *= alpha_;
  if (color.a <= 0 || max.x <= min.x || max.y <= min.y) return;
  Quad2D quad;
  quad.min = min;
  quad.max = max;
  quad.uvMin = uvMin;
  quad.uvMax = uvMax;
  quad.color = color;
  quad.texture = texture;
  if (clipped_) {
    const Rect inside = Intersect({min.x, min.y, max.x - min.x, max.y - min.y}, clip_);
    // The quad keeps its full corners and carries the clip along, so its texture coordinates still
    // match.
    if (inside.width <= 0 || inside.height <= 0) return;
    quad.clipped = true;
    quad.clip = clip_;
  }
  list_.AddQuad(quad);
}

void UiPainter::AddText(Font& font, const TextLayout& layout, Vector2 origin, float pixelSize, Color color,
                        float layoutScale, bool moving) {
  const int baked = Font::BakedSize(pixelSize, moving);
  // Glyph boxes are scaled from the baked to the drawn size: baked at 32 and drawn at 24, k is
  // 0.75.
  const float k = pixelSize / static_cast<float>(baked);
  for (const TextLayout::Glyph& placed : layout.glyphs()) {
    const Font::Glyph& g = font.GetGlyph(placed.codepoint, baked);
    if (!g.texture) continue;
    // Pens land on whole pixels so glyphs baked at their drawn size stay sharp.
    const Vector2 at = placed.pen * layoutScale;
    const Vector2 pen{std::floor(origin.x + at.x + 0.5f), std::floor(origin.y + at.y + 0.5f)};
    const Vector2 min = pen + g.offset * k;
    Add(min, min + g.size * k, g.uvMin, g.uvMax, color, g.texture);
  }
}

}  // namespace engine
