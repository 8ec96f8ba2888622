/*
 * Turns an image's settings into textured quads for the painter. Populate chooses the path: nine
 * patches for a sliced sprite with a texture, one quad for a simple or full image, a shortened
 * quad for a straight fill and thin columns for a radial one. Fills cut the texture coordinates by
 * the same fraction as the rect, so the picture is uncovered rather than squeezed. Nothing is kept
 * between calls.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiNode.h"
#include "engine/ui/UiPainter.h"

namespace engine {
namespace {

// The sprite's size in texture pixels: u from 0.25 to 0.5 of a 512 wide texture gives 128. The
// absolute value keeps the size positive for a sprite with swapped coordinates.
Vector2 SpritePixels(const Sprite& s) {
  if (!s.texture) return {0, 0};
  return {static_cast<float>(s.texture->width()) * std::fabs(s.uvMax.x - s.uvMin.x),
          static_cast<float>(s.texture->height()) * std::fabs(s.uvMax.y - s.uvMin.y)};
}

// The smaller of the two ratios lets both sides fit: 200x100 content in a 100x100 rect scales by
// 0.5 to 100x50. Empty content, such as a sprite without a texture, leaves the rect as it is.
Rect FitAspect(const Rect& r, Vector2 content) {
  if (content.x <= 0 || content.y <= 0 || r.width <= 0 || r.height <= 0) return r;
  const float scale = std::min(r.width / content.x, r.height / content.y);
  const Vector2 size = content * scale;
  return {r.x + (r.width - size.x) * 0.5f, r.y + (r.height - size.y) * 0.5f, size.x, size.y};
}

// Degrees counter-clockwise from the right, the convention atan2 uses in PopulateRadial.
float StartAngle(Image::FillOrigin origin) {
  switch (origin) {
    case Image::FillOrigin::Right:
      return 0;
    case Image::FillOrigin::Top:
      return 90;
    case Image::FillOrigin::Left:
      return 180;
    case Image::FillOrigin::Bottom:
      break;
  }
  return 270;
}

}  // namespace

void Image::SetNativeSize() {
  if (sprite_) rectTransform().SetSizeDelta(SpritePixels(*sprite_));
}

void Image::Populate(UiPainter& painter, const UiNode& node) {
  const Texture* texture = sprite_ ? sprite_->texture.get() : nullptr;
  Vector2 uvMin = sprite_ ? sprite_->uvMin : Vector2{0, 0};
  Vector2 uvMax = sprite_ ? sprite_->uvMax : Vector2{1, 1};
  Rect r = node.screenRect;
  if (preserveAspect_ && sprite_) r = FitAspect(r, SpritePixels(*sprite_));
  const Color color = drawColor();
  // Sliced images use the node's whole rect, not the one fitted to the aspect. Without a texture
  // they fall through to the plain quad below.
  if (type_ == Type::Sliced && texture) {
    PopulateSliced(painter, node, color);
    return;
  }
  if (type_ != Type::Filled || fillAmount_ >= 1) {
    painter.Add({r.x, r.y}, {r.x + r.width, r.y + r.height}, uvMin, uvMax, color, texture);
    return;
  }
  if (fillAmount_ <= 0) return;
  if (fillMethod_ == FillMethod::Radial360) {
    PopulateRadial(painter, r, uvMin, uvMax, color, texture);
    return;
  }
  const bool horizontal = fillMethod_ == FillMethod::Horizontal;
  // Axis 0 is x, 1 is y; the fill keeps the part next to its origin edge.
  const int axis = horizontal ? 0 : 1;
  // An origin of the other axis counts as the near edge: a horizontal fill from Top starts at the
  // left.
  const bool fromFar = horizontal ? fillOrigin_ == FillOrigin::Right : fillOrigin_ == FillOrigin::Top;
  Vector2 min{r.x, r.y}, max{r.x + r.width, r.y + r.height};
  // For x from 0 to 200 and a fill of 0.25, the cut is at 50 from the left, keeping 0 to 50, or at
  // 150 from the right, keeping 150 to 200.
  const float cut = min[axis] + (max[axis] - min[axis]) * (fromFar ? 1 - fillAmount_ : fillAmount_);
  const float uvCut = uvMin[axis] + (uvMax[axis] - uvMin[axis]) * (fromFar ? 1 - fillAmount_ : fillAmount_);
  if (fromFar) {
    min[axis] = cut;
    uvMin[axis] = uvCut;
  } else {
    max[axis] = cut;
    uvMax[axis] = uvCut;
  }
  painter.Add(min, max, uvMin, uvMax, color, texture);
}

void Image::PopulateSliced(UiPainter& painter, const UiNode& node, Color color) const {
  const Rect& r = node.screenRect;
  const Texture* texture = sprite_->texture.get();
  const Vector2 uvMin = sprite_->uvMin, uvMax = sprite_->uvMax;
  const Vector2 pixels = SpritePixels(*sprite_);
  // Keeps its sign, so the borders of a mirrored sprite step the right way through the texture.
  const Vector2 uvPerPixel{pixels.x > 0 ? (uvMax.x - uvMin.x) / pixels.x : 0,
                           pixels.y > 0 ? (uvMax.y - uvMin.y) / pixels.y : 0};
  // Screen pixels of the borders, shrunk together along an axis the rect is too small for.
  const float unit = node.pixelsPerUnit() * borderScale_;
  Vector4 b = border_ * unit;
  // Borders of 30 and 30 in a rect 40 wide scale by 40 / 60 to 20 each, leaving no middle.
  const float fitX = b.x + b.z > r.width && b.x + b.z > 0 ? r.width / (b.x + b.z) : 1;
  const float fitY = b.y + b.w > r.height && b.y + b.w > 0 ? r.height / (b.y + b.w) : 1;
  b *= Vector4{fitX, fitY, fitX, fitY};
  const float xs[4] = {r.x, r.x + b.x, r.x + r.width - b.z, r.x + r.width};
  const float ys[4] = {r.y, r.y + b.y, r.y + r.height - b.w, r.y + r.height};
  // Uses the unshrunk borders, so a border squeezed on screen still shows all of its part of the
  // sprite.
  const float us[4] = {uvMin.x, uvMin.x + border_.x * uvPerPixel.x, uvMax.x - border_.z * uvPerPixel.x,
                       uvMax.x};
  const float vs[4] = {uvMin.y, uvMin.y + border_.y * uvPerPixel.y, uvMax.y - border_.w * uvPerPixel.y,
                       uvMax.y};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      // Skips cells with no area, from a zero border or from borders that meet.
      if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row]) continue;
      painter.Add({xs[col], ys[row]}, {xs[col + 1], ys[row + 1]}, {us[col], vs[row]},
                  {us[col + 1], vs[row + 1]}, color, texture);
    }
  }
}

// Quads are axis-aligned, so the sweep is drawn as thin columns: along one column the angle around
// the centre changes monotonically on each side of it, so the swept part of a column is at most two
// runs, split only where the sweep's two edges or the centre line cross it. Angles are measured in the
// rect's normalised square, so a quarter fill covers exactly a quarter of the rect.
void Image::PopulateRadial(UiPainter& painter, const Rect& r, Vector2 uvMin, Vector2 uvMax, Color color,
                           const Texture* texture) const {
  const float start = StartAngle(fillOrigin_);
  const float sweep = fillAmount_ * 360.0f;
  const float end = fillClockwise_ ? start - sweep : start + sweep;
  auto inside = [&](float nx, float ny) {
    const float theta = std::atan2(ny, nx) * Mathf::Rad2Deg;
    // The angle travelled from the start in the fill's direction. Clockwise from 90 with a sweep
    // of 90, theta 0 gives 90 and is inside; theta 180 gives -90, wraps to 270 and is outside.
    const float rel = Mathf::Repeat(fillClockwise_ ? start - theta : theta - start, 360.0f);
    return rel <= sweep;
  };
  // About one column per 3 pixels, rounded down to even: a width of 105 gives 35, then 34. With an
  // even count the centre line falls between columns, so nx is never 0.
  const int columns = std::clamp(static_cast<int>(std::ceil(r.width / 3.0f)), 8, 128) & ~1;
  const Vector2 uvSpan = uvMax - uvMin;
  for (int c = 0; c < columns; ++c) {
    const float u0 = static_cast<float>(c) / static_cast<float>(columns);
    const float u1 = static_cast<float>(c + 1) / static_cast<float>(columns);
    const float nx = (u0 + u1) - 1.0f;  // the column's middle in [-1, 1]
    std::vector<float> cuts{-1.0f, 0.0f, 1.0f};
    for (float a : {start, end}) {
      const float ca = std::cos(a * Mathf::Deg2Rad), sa = std::sin(a * Mathf::Deg2Rad);
      // An edge is a ray from the centre, so it can cross only columns on its own side. A vertical
      // one crosses no column's middle and would divide by almost zero.
      if (std::fabs(ca) < 1e-6f || (ca > 0) != (nx > 0)) continue;
      const float ny = nx / ca * sa;
      if (ny > -1.0f && ny < 1.0f) cuts.push_back(ny);
    }
    // The edges were appended after the fixed cuts, and the walk below needs them from bottom to
    // top.
    std::sort(cuts.begin(), cuts.end());
    float runStart = 0;
    bool inRun = false;
    auto emit = [&](float ny0, float ny1) {
      const float v0 = (ny0 + 1) * 0.5f, v1 = (ny1 + 1) * 0.5f;
      painter.Add({r.x + r.width * u0, r.y + r.height * v0}, {r.x + r.width * u1, r.y + r.height * v1},
                  uvMin + uvSpan * Vector2{u0, v0}, uvMin + uvSpan * Vector2{u1, v1}, color, texture);
    };
    for (size_t k = 0; k + 1 < cuts.size(); ++k) {
      // Tested at the middle of the piece, away from the cuts where the answer could go either
      // way. Neighbouring pieces that are both inside join into one quad.
      const bool in = inside(nx, (cuts[k] + cuts[k + 1]) * 0.5f);
      if (in && !inRun) runStart = cuts[k];
      if (!in && inRun) emit(runStart, cuts[k]);
      inRun = in;
    }
    // A run that reaches the top has no outside piece after it to end it.
    if (inRun) emit(runStart, 1.0f);
  }
}

}  // namespace engine
