#pragma once

#include <algorithm>
#include <memory>
#include <string>

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine {

// A text in the element's rect. The font size is in canvas units (40 by default, for the 1080x1920
// reference); texts are laid out in the element's units and baked at the size they are drawn in
// pixels. UTF-8; "\n" breaks a line. By default lines wrap at the rect's width and may run past its
// height.
class Text : public Graphic {
 public:
  enum class FontStyle { Normal, Bold };
  enum class HorizontalOverflow { Wrap, Overflow };
  enum class VerticalOverflow { Truncate, Overflow };

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  // The font given, else DejaVu Sans in the font style.
  std::shared_ptr<Font> font() const;
  void SetFont(std::shared_ptr<Font> font);
  FontStyle fontStyle() const { return fontStyle_; }
  void SetFontStyle(FontStyle style) { Change(fontStyle_, style); }
  int fontSize() const { return fontSize_; }
  void SetFontSize(int size) { Change(fontSize_, std::max(1, size)); }
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor alignment) { Change(alignment_, alignment); }
  HorizontalOverflow horizontalOverflow() const { return horizontal_; }
  void SetHorizontalOverflow(HorizontalOverflow mode) { Change(horizontal_, mode); }
  VerticalOverflow verticalOverflow() const { return vertical_; }
  void SetVerticalOverflow(VerticalOverflow mode) { Change(vertical_, mode); }
  float lineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float spacing) { Change(lineSpacing_, spacing); }
  // Best fit: the largest size in [min, max] at which the text fits the rect.
  bool resizeTextForBestFit() const { return bestFit_; }
  void SetResizeTextForBestFit(bool value) { Change(bestFit_, value); }
  int resizeTextMinSize() const { return minSize_; }
  int resizeTextMaxSize() const { return maxSize_; }
  void SetResizeTextRange(int minSize, int maxSize);

  // In canvas units: the width of the widest line without wrapping, and the height of the text when
  // wrapped at the rect's width.
  float preferredWidth() const;
  float preferredHeight() const;
  // The layout drawn last (in the element's units), for inspection.
  const TextLayout& layout() const { return layout_; }

  void Populate(UiPainter& painter, const UiNode& node) override;
  bool Prepare(UiPainter& painter, const UiNode& node) override;

 private:
  template <class T>
  void Change(T& field, T value) {
    field = value;
    dirty_ = true;
  }
  // Settings in the element's units.
  TextSettings SettingsFor(Vector2 box) const;
  // The largest size between the best-fit range's ends at which the text fits `box`, give or take
  // `slack`.
  float FittingSize(const Font& font, Vector2 box, float slack) const;
  static bool SameBox(Vector2 a, Vector2 b);

  std::string text_;
  std::u32string decoded_;
  std::shared_ptr<Font> font_;
  FontStyle fontStyle_ = FontStyle::Normal;
  int fontSize_ = 40;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  HorizontalOverflow horizontal_ = HorizontalOverflow::Wrap;
  VerticalOverflow vertical_ = VerticalOverflow::Overflow;
  float lineSpacing_ = 1;
  bool bestFit_ = false;
  int minSize_ = 10;
  int maxSize_ = 40;

  bool dirty_ = true;
  const Font* laidOutFont_ = nullptr;
  Vector2 laidOutBox_{-1, -1};
  float drawnScale_ = 0;  // pixels per unit when last drawn
  TextSettings laidOutSettings_;
  TextLayout layout_;
};

}  // namespace engine
