#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiNode.h"
#include "engine/ui/UiPainter.h"

namespace engine {

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  decoded_ = TextLayout::DecodeUtf8(text_);
  dirty_ = true;
}

std::shared_ptr<Font> Text::font() const {
  if (font_) return font_;
  return fontStyle_ == FontStyle::Bold ? Font::DefaultBold() : Font::Default();
}

void Text::SetFont(std::shared_ptr<Font> font) {
  font_ = std::move(font);
  dirty_ = true;
}
void Text::SetResizeTextRange(int minSize, int maxSize) {
  minSize_ = std::max(1, minSize);
  maxSize_ = std::max(minSize_, maxSize);
  dirty_ = true;
}

TextSettings Text::SettingsFor(Vector2 box) const {
  TextSettings s;
  s.fontSize = static_cast<float>(fontSize_);
  s.alignment = alignment_;
  s.box = box;
  s.wrap = horizontal_ == HorizontalOverflow::Wrap;
  s.truncate = vertical_ == VerticalOverflow::Truncate;
  s.lineSpacing = lineSpacing_;
  return s;
}

// Fitting only gets harder as the size grows, so a binary search finds the largest size that fits.
float Text::FittingSize(const Font& font, Vector2 box, float slack) const {
  TextSettings s = SettingsFor(box);
  s.truncate = false;
  auto fits = [&](int size) {
    s.fontSize = static_cast<float>(size);
    const Vector2 measured = TextLayout::Build(font, decoded_, s).size();
    return measured.x <= box.x + slack && measured.y <= box.y + slack;
  };
  int lo = minSize_, hi = maxSize_;
  while (lo < hi) {
    const int mid = (lo + hi + 1) / 2;
    if (fits(mid)) {
      lo = mid;
    } else {
      hi = mid - 1;
    }
  }
  return static_cast<float>(lo);
}

float Text::preferredWidth() const {
  TextSettings s = SettingsFor({0, 0});
  s.wrap = false;
  return TextLayout::Build(*font(), decoded_, s).size().x;
}

float Text::preferredHeight() const {
  const RectTransform* rt = GetComponent<RectTransform>();
  const Vector2 size = rt ? rt->size() : Vector2{0, 0};
  return TextLayout::Build(*font(), decoded_, SettingsFor({size.x, 0})).size().y;
}

// The layout is made in the element's own units and drawn at the element's scale, so a text that
// only grows or shrinks on screen (a panel popping up) keeps its layout while the glyphs are placed
// and chosen at the drawn size.
void Text::Populate(UiPainter& painter, const UiNode& node) {
  const std::shared_ptr<Font> f = font();
  const float scale = node.pixelsPerUnit();
  if (!(scale > 0)) return;
  const Vector2 box = Vector2{node.screenRect.width, node.screenRect.height} / scale;
  if (dirty_ || f.get() != laidOutFont_ || !SameBox(box, laidOutBox_)) {
    TextSettings s = SettingsFor(box);
    // Half a pixel of slack at the size drawn now.
    if (bestFit_) s.fontSize = FittingSize(*f, box, 0.5f / scale);
    if (dirty_ || !(s == laidOutSettings_) || f.get() != laidOutFont_)
      layout_ = TextLayout::Build(*f, decoded_, s);
    laidOutSettings_ = s;
    laidOutFont_ = f.get();
    laidOutBox_ = box;
    dirty_ = false;
  }
  // The first draw is not a change of size.
  const bool moving = drawnScale_ > 0 && scale != drawnScale_;
  drawnScale_ = scale;
  painter.AddText(*f, layout_, {node.screenRect.x, node.screenRect.y}, laidOutSettings_.fontSize * scale,
                  drawColor(), scale, moving);
}

bool Text::Prepare(UiPainter& painter, const UiNode& node) {
  if (text().empty()) return false;
  Populate(painter, node);
  // A panel that opens with a pop draws its texts from the coarse sizes while their size changes: those
  // are baked now too, from the smallest up to the first over the size at rest. Most glyphs at those few
  // sizes are shared with the texts prepared before.
  const std::shared_ptr<Font> f = font();
  const int top = Font::BakedSize(laidOutSettings_.fontSize * node.pixelsPerUnit(), true);
  for (int size = Font::BakedSize(1, true);; size = Font::BakedSize(static_cast<float>(size + 1), true)) {
    for (const TextLayout::Glyph& glyph : layout_.glyphs()) f->GetGlyph(glyph.codepoint, size);
    if (size >= top) break;
  }
  return true;
}

bool Text::SameBox(Vector2 a, Vector2 b) {
  // Dividing the drawn box by the scale leaves rounding that is no change of layout.
  const auto same = [](float x, float y) { return std::abs(x - y) <= 1e-4f * std::max(1.0f, std::abs(y)); };
  return same(a.x, b.x) && same(a.y, b.y);
}

}  // namespace engine
