#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Font;

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

struct TextSettings {
  float fontSize = 40;  // em size, in the unit the box is measured in
  TextAnchor alignment = TextAnchor::UpperLeft;
  Vector2 box{0, 0};      // the area the text is placed in
  bool wrap = true;       // break lines that are wider than the box (never when the box has no width)
  bool truncate = false;  // drop the lines that do not fit the box's height
  float lineSpacing = 1;  // times the font's line height

  bool operator==(const TextSettings&) const = default;
};

// Text broken into lines and placed in a box. Lines break at "\n"; with wrapping, at the last space
// before the box's edge, or inside a word that is wider than a whole line. Trailing spaces do not
// count towards a line's width. An empty text has no lines.
class TextLayout {
 public:
  struct Glyph {
    char32_t codepoint;
    Vector2 pen;  // on the baseline, relative to the box's lower-left corner, y up
  };
  struct Line {
    size_t firstGlyph = 0;
    size_t glyphCount = 0;
    float width = 0;
    float baseline = 0;
  };

  static TextLayout Build(const Font& font, std::u32string_view text, const TextSettings& settings);
  static std::u32string DecodeUtf8(std::string_view text);

  // Glyphs that draw something (not spaces or line breaks).
  const std::vector<Glyph>& glyphs() const { return glyphs_; }
  const std::vector<Line>& lines() const { return lines_; }
  // The widest line, and every line's height together.
  Vector2 size() const { return size_; }

 private:
  std::vector<Glyph> glyphs_;
  std::vector<Line> lines_;
  Vector2 size_{0, 0};
};

}  // namespace engine
