/*
 * Breaks text into lines and places its glyphs in a box whose y grows upwards from the bottom.
 * Build takes spans from BreakLines, drops those that do not fit when truncating, then sets the
 * lines from the top of the block downwards. Measure supplies the widths for breaking and
 * aligning; Build repeats the same kerning and advance sums when placing glyphs, and the two must
 * stay in step. DecodeUtf8 produces code points in the form Build takes.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/ui/Font.h"

namespace engine {
namespace {

bool IsSpace(char32_t c) {
  return c == U' ' || c == U'\t' || c == 0xA0;
}

struct Span {
  size_t begin, end;  // [begin, end) in the text
};

class Measure {
 public:
  Measure(const Font& font, std::u32string_view text, float size) : font_(font), text_(text), size_(size) {}

  float Step(size_t i, size_t lineStart) const {
    // The first character of a line has no neighbour to kern with.
    const float kern = i > lineStart ? font_.Kerning(text_[i - 1], text_[i], size_) : 0.0f;
    return kern + font_.Advance(text_[i], size_);
  }
  float Width(Span s) const {
    // Trailing spaces do not count, so centred and right-aligned lines sit by their visible text.
    size_t end = s.end;
    while (end > s.begin && IsSpace(text_[end - 1])) --end;
    float w = 0;
    for (size_t i = s.begin; i < end; ++i) w += Step(i, s.begin);
    return w;
  }

 private:
  const Font& font_;
  std::u32string_view text_;
  float size_;
};

// Greedy breaking in one pass; a maxWidth of 0 or less leaves only the newlines as breaks.
std::vector<Span> BreakLines(const Measure& measure, std::u32string_view text, float maxWidth) {
  std::vector<Span> lines;
  size_t start = 0;
  size_t lastSpace = std::u32string_view::npos;
  float pen = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char32_t c = text[i];
    if (c == U'\n') {
      lines.push_back({start, i});
      start = i + 1;
      pen = 0;
      lastSpace = std::u32string_view::npos;
      continue;
    }
    float step = measure.Step(i, start);
    // A space may hang past the edge; the line breaks at the next visible character.
    if (maxWidth > 0 && !IsSpace(c) && i > start && pen + step > maxWidth * 1.0001f) {
      // The space at a break belongs to neither line; a word with no space before it is cut in
      // front of the character that did not fit.
      if (lastSpace != std::u32string_view::npos) {
        lines.push_back({start, lastSpace});
        start = lastSpace + 1;
      } else {
        lines.push_back({start, i});
        start = i;
      }
      lastSpace = std::u32string_view::npos;
      // Characters carried down to the new line are measured again. With advances of 10, no
      // kerning and a width of 45, "ab cd" breaks at the d: the new line starts at c and pen
      // becomes 10.
      pen = start < i ? measure.Width({start, i}) : 0.0f;
      step = measure.Step(i, start);
    }
    if (IsSpace(c)) lastSpace = i;
    pen += step;
  }
  // Runs even when nothing is left, so a final newline yields an empty last line.
  lines.push_back({start, text.size()});
  return lines;
}

float Horizontal(TextAnchor a, float boxWidth, float lineWidth) {
  switch (a) {
    case TextAnchor::UpperCenter:
    case TextAnchor::MiddleCenter:
    case TextAnchor::LowerCenter:
      return (boxWidth - lineWidth) * 0.5f;
    case TextAnchor::UpperRight:
    case TextAnchor::MiddleRight:
    case TextAnchor::LowerRight:
      return boxWidth - lineWidth;
    default:
      return 0;
  }
}

float BlockTop(TextAnchor a, float boxHeight, float blockHeight) {
  switch (a) {
    case TextAnchor::MiddleLeft:
    case TextAnchor::MiddleCenter:
    case TextAnchor::MiddleRight:
      // A block of 40 in a box of 100 gets its top at 70 and fills 30..70.
      return (boxHeight + blockHeight) * 0.5f;
    case TextAnchor::LowerLeft:
    case TextAnchor::LowerCenter:
    case TextAnchor::LowerRight:
      return blockHeight;
    default:
      return boxHeight;
  }
}

}  // namespace

TextLayout TextLayout::Build(const Font& font, std::u32string_view text, const TextSettings& settings) {
  TextLayout out;
  if (text.empty()) return out;
  const float size = settings.fontSize;
  const Measure measure(font, text, size);
  std::vector<Span> spans = BreakLines(measure, text, settings.wrap ? settings.box.x : 0.0f);

  const float lineHeight = font.LineHeight(size) * settings.lineSpacing;
  if (settings.truncate && lineHeight > 0) {
    // The small addition keeps a line that fits exactly from being lost to rounding; the max keeps
    // a negative height out of the unsigned cast.
    const size_t fitting = static_cast<size_t>(std::max(0.0f, (settings.box.y + 0.01f) / lineHeight));
    if (spans.size() > fitting) spans.resize(fitting);
  }
  const float blockHeight = lineHeight * static_cast<float>(spans.size());
  const float top = BlockTop(settings.alignment, settings.box.y, blockHeight);
  // The glyphs' own height (ascent and descent) sits in the middle of each line's height.
  const float inset = (lineHeight - font.Ascent(size) - font.Descent(size)) * 0.5f + font.Ascent(size);

  for (size_t n = 0; n < spans.size(); ++n) {
    const Span s = spans[n];
    Line line;
    line.firstGlyph = out.glyphs_.size();
    line.width = measure.Width(s);
    line.baseline = top - lineHeight * static_cast<float>(n) - inset;
    float x = Horizontal(settings.alignment, settings.box.x, line.width);
    for (size_t i = s.begin; i < s.end; ++i) {
      x += i > s.begin ? font.Kerning(text[i - 1], text[i], size) : 0.0f;
      // Spaces move x but make no glyph, so glyphCount can be smaller than the span.
      if (!IsSpace(text[i])) out.glyphs_.push_back({text[i], {x, line.baseline}});
      x += font.Advance(text[i], size);
    }
    line.glyphCount = out.glyphs_.size() - line.firstGlyph;
    out.size_.x = std::max(out.size_.x, line.width);
    out.lines_.push_back(line);
  }
  out.size_.y = blockHeight;
  return out;
}

std::u32string TextLayout::DecodeUtf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    const int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || i + static_cast<size_t>(extra) >= text.size()) {
      out.push_back(0xFFFD);  // a stray or cut-off byte shows as the replacement mark
      ++i;
      continue;
    }
    // Keeps the lead byte's payload bits. E2 82 AC starts as 2, then becomes 0x82 and 0x20AC.
    char32_t c = extra == 0 ? b : (b & (0x3F >> extra));
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
      ok = ok && (next & 0xC0) == 0x80;
      c = (c << 6) | (next & 0x3F);
    }
    if (!ok) {
      out.push_back(0xFFFD);
      // Skips only the lead byte, so a valid character right after a broken sequence is still
      // decoded.
      ++i;
      continue;
    }
    out.push_back(c);
    i += static_cast<size_t>(extra) + 1;
  }
  return out;
}

}  // namespace engine
