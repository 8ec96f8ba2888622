#include "engine/ui/Text.h"

#include <algorithm>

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

TextSettings Text::SettingsFor(Vector2 box, float scale) const {
  TextSettings s;
  s.fontSize = static_cast<float>(fontSize_) * scale;
  s.alignment = alignment_;
  s.box = box;
  s.wrap = horizontal_ == HorizontalOverflow::Wrap;
  s.truncate = vertical_ == VerticalOverflow::Truncate;
  s.lineSpacing = lineSpacing_;
  return s;
}

// Fitting only gets harder as the size grows, so a binary search finds the largest size that fits.
float Text::FittingSize(const Font& font, Vector2 box, float scale) const {
  TextSettings s = SettingsFor(box, scale);
  s.truncate = false;
  auto fits = [&](int size) {
    s.fontSize = static_cast<float>(size) * scale;
    const Vector2 measured = TextLayout::Build(font, decoded_, s).size();
    return measured.x <= box.x + 0.5f && measured.y <= box.y + 0.5f;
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
  return static_cast<float>(lo) * scale;
}

float Text::preferredWidth() const {
  TextSettings s = SettingsFor({0, 0}, 1);
  s.wrap = false;
  return TextLayout::Build(*font(), decoded_, s).size().x;
}

float Text::preferredHeight() const {
  const RectTransform* rt = GetComponent<RectTransform>();
  const Vector2 size = rt ? rt->size() : Vector2{0, 0};
  return TextLayout::Build(*font(), decoded_, SettingsFor({size.x, 0}, 1)).size().y;
}

void Text::Populate(UiPainter& painter, const UiNode& node) {
  const std::shared_ptr<Font> f = font();
  const float scale = node.pixelsPerUnit();
  const Vector2 box{node.screenRect.width, node.screenRect.height};
  if (dirty_ || f.get() != laidOutFont_ || scale != laidOutScale_ || box != laidOutBox_) {
    TextSettings s = SettingsFor(box, scale);
    if (bestFit_) s.fontSize = FittingSize(*f, box, scale);
    if (dirty_ || !(s == laidOutSettings_) || f.get() != laidOutFont_)
      layout_ = TextLayout::Build(*f, decoded_, s);
    laidOutSettings_ = s;
    laidOutFont_ = f.get();
    laidOutScale_ = scale;
    laidOutBox_ = box;
    dirty_ = false;
  }
  painter.AddText(*f, layout_, {node.screenRect.x, node.screenRect.y}, laidOutSettings_.fontSize,
                  drawColor());
}

}  // namespace engine
