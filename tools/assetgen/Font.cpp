/*
 * Loads a TrueType file through stb_truetype and paints words onto a canvas. DrawCentred uses
 * Measure to find where the text starts, then has DrawGlyphs paint the outline copies and the text
 * itself. Measure and DrawGlyphs step from letter to letter by the same rule, and must keep doing
 * so or centred text drifts sideways.
 */
#include "assetgen/Font.h"

#include <cstdio>
#include <fstream>
#include <iterator>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace assetgen {

struct Font::Face {
  stbtt_fontinfo info;
};

// Defined here because destroying the pointer to Face needs its full definition, which the header
// does not have.
Font::~Font() = default;

std::unique_ptr<Font> Font::Load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return nullptr;
  // The constructor is private, so std::make_unique cannot reach it.
  std::unique_ptr<Font> font(new Font());
  font->data_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  font->face_ = std::make_unique<Face>();
  // stb_truetype keeps a pointer into these bytes instead of copying them, so data_ must stay
  // unchanged for as long as face_ is used.
  if (font->data_.empty() || !stbtt_InitFont(&font->face_->info, font->data_.data(), 0)) return nullptr;
  return font;
}

const Font* Font::Bold() {
  // Initialising a static local is thread-safe and happens once, so concurrent callers share one
  // font and a missing file is reported a single time.
  static const std::unique_ptr<Font> bold = [] {
    auto font = Load(ASSETGEN_FONT);
    if (!font) std::fprintf(stderr, "assetgen: font %s not found, texts are left out\n", ASSETGEN_FONT);
    return font;
  }();
  return bold.get();
}

float Font::Measure(std::string_view text, const Style& style) const {
  const stbtt_fontinfo& info = face_->info;
  const float scale = stbtt_ScaleForPixelHeight(&info, style.size);
  float width = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    int advance = 0;
    int bearing = 0;
    stbtt_GetCodepointHMetrics(&info, text[i], &advance, &bearing);
    width += static_cast<float>(advance) * scale + style.tracking;
    if (i + 1 < text.size())
      width += static_cast<float>(stbtt_GetCodepointKernAdvance(&info, text[i], text[i + 1])) * scale;
  }
  // The loop adds tracking after each letter, the last included; three letters have only two gaps,
  // so one is taken off.
  return width - style.tracking;
}

void Font::DrawGlyphs(Canvas& canvas, std::string_view text, Vec2 origin, float size, float tracking,
                      Color color) const {
  const stbtt_fontinfo& info = face_->info;
  const float scale = stbtt_ScaleForPixelHeight(&info, size);
  float x = origin.x;
  std::vector<unsigned char> bitmap;
  for (size_t i = 0; i < text.size(); ++i) {
    const int cp = text[i];
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    // The fraction is handed to the rasteriser and the whole part places the bitmap: at x = 10.25
    // the glyph is drawn shifted by 0.25 and placed from column 10. Letter spacing is thus not
    // rounded to whole pixels.
    const float shiftX = x - std::floor(x);
    const float shiftY = origin.y - std::floor(origin.y);
    stbtt_GetCodepointBitmapBoxSubpixel(&info, cp, scale, scale, shiftX, shiftY, &x0, &y0, &x1, &y1);
    const int w = x1 - x0;
    const int h = y1 - y0;
    // A space has an empty box: nothing is painted, but the advance below still applies.
    if (w > 0 && h > 0) {
      bitmap.assign(static_cast<size_t>(w) * h, 0);
      stbtt_MakeCodepointBitmapSubpixel(&info, bitmap.data(), w, h, w, scale, scale, shiftX, shiftY, cp);
      const int bx = static_cast<int>(std::floor(x)) + x0;
      const int by = static_cast<int>(std::floor(origin.y)) + y0;
      for (int j = 0; j < h; ++j) {
        for (int k = 0; k < w; ++k) {
          const int px = bx + k;
          const int py = by + j;
          // Canvas::Get and Set do not check their coordinates, so clipping has to happen here.
          if (px < 0 || py < 0 || px >= canvas.width() || py >= canvas.height()) continue;
          const float coverage = bitmap[static_cast<size_t>(j) * w + k] / 255.0f;
          if (coverage > 0) canvas.Set(px, py, Over(canvas.Get(px, py), color, coverage));
        }
      }
    }
    int advance = 0;
    int bearing = 0;
    stbtt_GetCodepointHMetrics(&info, cp, &advance, &bearing);
    x += static_cast<float>(advance) * scale + tracking;
    if (i + 1 < text.size())
      x += static_cast<float>(stbtt_GetCodepointKernAdvance(&info, cp, text[i + 1])) * scale;
  }
}

void Font::DrawCentred(Canvas& canvas, std::string_view text, Vec2 centre, const Style& style) const {
  const stbtt_fontinfo& info = face_->info;
  const float scale = stbtt_ScaleForPixelHeight(&info, style.size);
  int ascent = 0;
  int descent = 0;
  int gap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
  // Capitals sit about 0.72 of the ascent high; centring on them looks centred to the eye.
  const float capHeight = static_cast<float>(ascent) * scale * 0.72f;
  // The origin is the left end of the baseline. As y grows downwards, the baseline lies half a
  // capital's height below the centre: a scaled ascent of 25 gives capitals of 18 and a baseline 9
  // pixels down.
  const Vec2 origin{centre.x - Measure(text, style) / 2, centre.y + capHeight / 2};
  if (style.outline > 0) {
    constexpr int kDirections = 16;
    // The outline is the text repeated at 16 points on a circle, 22.5 degrees apart. It has to
    // come before the text, which covers its middle.
    for (int i = 0; i < kDirections; ++i) {
      const Vec2 offset = Polar(style.outline, 2 * kPi * static_cast<float>(i) / kDirections);
      DrawGlyphs(canvas, text, origin + offset, style.size, style.tracking, style.outlineColor);
    }
  }
  DrawGlyphs(canvas, text, origin, style.size, style.tracking, style.color);
}

}  // namespace assetgen
