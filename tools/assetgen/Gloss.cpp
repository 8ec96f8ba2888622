/*
 * Paints a shape as a glossy sprite by laying fills over one another, from a dark border up to the
 * highlight. Sizes come from the shape's bounding box, with y growing downward, so the shading
 * scales with the sprite while `rim` is an absolute width.
 */
#include "assetgen/Gloss.h"

#include <algorithm>

namespace assetgen {

void Gloss::Body(Canvas& canvas, const Shape& shape, Color base, const Look& look) {
  const Box& b = shape.bounds();
  const float height = b.max.y - b.min.y;
  // Goes first because the body then covers all of this grown copy except its outer `rim`.
  if (look.rim > 0) canvas.Fill(shape.Offset(look.rim), base.Darker(look.rimDarken));
  canvas.Fill(shape, Paint::Linear(b.min, {b.min.x, b.max.y},
                                   {{0, base.Lighter(0.3f)}, {0.55f, base}, {1, base.Darker(0.2f)}}));
  if (look.shade > 0) {
    // The body minus itself moved up leaves a crescent along the lower edge.
    const Shape crescent = shape.Subtract(shape.Moved({0, -height * 0.1f}).Offset(-height * 0.02f));
    canvas.Fill(crescent, base.Darker(0.45f), look.shade);
  }
  Shine(canvas, shape, look.shine);
}

void Gloss::Shine(Canvas& canvas, const Shape& shape, float opacity) {
  if (opacity <= 0) return;
  const Box& b = shape.bounds();
  const float w = b.max.x - b.min.x;
  const float h = b.max.y - b.min.y;
  const Vec2 centre{(b.min.x + b.max.x) / 2, b.min.y + h * 0.24f};
  // The inset keeps a strip of body colour visible between the highlight and the edge.
  const Shape shine =
      shape.Offset(-std::min(w, h) * 0.07f).Intersect(Shape::Ellipse(centre, {w * 0.42f, h * 0.26f}));
  canvas.Fill(
      shine,
      Paint::Linear({0, b.min.y}, {0, b.min.y + h * 0.5f}, kWhite.WithAlpha(0.85f), kWhite.WithAlpha(0.05f)),
      opacity);
}

}  // namespace assetgen
