/*
 * Turns rectangles, images and text into draw list entries under a stack of nested clips. Shapes
 * go through Add, which stamps the current clip on the quad, while Text hands the same clip to the
 * font. PushClip and PopClip must pair up, since the current clip applies to whatever is drawn
 * between them.
 */
#include "engine/render/OverlayPainter.h"

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/OverlayFont.h"

namespace engine {
namespace {

Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  // Rectangles that do not overlap give zero size, not a negative one.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

// A 540x1920 screen gives min(0.5, 1) = 0.5.
float OverlayPainter::Scale() {
  return std::min(static_cast<float>(Screen::width()) / 1080.0f,
                  static_cast<float>(Screen::height()) / 1920.0f);
}

void OverlayPainter::Add(Quad2D q) {
  if (clipDepth_ > 0) {
    q.clipped = true;
    q.clip = clip_;
  }
  list_.AddQuad(q);
}

void OverlayPainter::Fill(const Rect& r, Color color) {
  Quad2D q;
  q.min = {r.x, r.y};
  q.max = {r.x + r.width, r.y + r.height};
  q.color = color;
  Add(q);
}

void OverlayPainter::Image(const Rect& r, const Texture* texture, Color tint) {
  Quad2D q;
  q.min = {r.x, r.y};
  q.max = {r.x + r.width, r.y + r.height};
  q.color = tint;
  q.texture = texture;
  Add(q);
}

void OverlayPainter::Border(const Rect& r, float w, Color color) {
  Fill({r.x, r.y, r.width, w}, color);
  Fill({r.x, r.y + r.height - w, r.width, w}, color);
  // The side strips stop short of the corners, so a translucent colour is not blended twice there.
  Fill({r.x, r.y + w, w, r.height - 2 * w}, color);
  Fill({r.x + r.width - w, r.y + w, w, r.height - 2 * w}, color);
}

void OverlayPainter::Text(const Rect& box, std::string_view text, float size, Color color, TextAlign align) {
  const OverlayFont& font = OverlayFont::Current();
  float width = font.Measure(text, size);
  if (width > box.width && width > 0) {
    // Text 200 wide in a box of 100 is drawn at half size, which relies on width growing in
    // proportion to size.
    size *= box.width / width;
    width = box.width;
  }
  float x = box.x;
  if (align == TextAlign::Center) x += (box.width - width) * 0.5f;
  if (align == TextAlign::Right) x += box.width - width;
  const float baseline = box.y + (box.height - size) * 0.5f;
  font.Draw(list_, text, {x, baseline}, size, color, clipDepth_ > 0 ? &clip_ : nullptr);
}

void OverlayPainter::PushClip(const Rect& r) {
  if (clipDepth_ >= static_cast<int>(std::size(saved_))) {
    Log::Warning("Overlay clips nested too deep; the innermost is ignored");
    // Still counted, so the matching PopClip undoes this level without restoring a clip that was
    // not saved.
    ++clipDepth_;
    return;
  }
  saved_[clipDepth_] = clip_;
  clip_ = clipDepth_ > 0 ? Intersect(clip_, r) : r;
  ++clipDepth_;
}

void OverlayPainter::PopClip() {
  if (clipDepth_ == 0) return;
  --clipDepth_;
  if (clipDepth_ < static_cast<int>(std::size(saved_))) clip_ = saved_[clipDepth_];
}

}  // namespace engine
