#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class Texture;

// A TrueType font with a glyph atlas. Metrics take the font size as the em size in whatever unit
// the caller works in (canvas units or pixels) and scale linearly, so text measured in canvas units
// matches text drawn in pixels. Glyph bitmaps are baked on first use for each whole pixel size into
// atlas pages (RGBA, white with coverage as alpha, so a quad's colour tints them); new glyphs reach
// the page textures at Flush, once per frame.
class Font {
 public:
  struct Glyph {
    const Texture* texture = nullptr;  // nullptr: nothing to draw (blank glyph or no font)
    Vector2 uvMin{0, 0}, uvMax{0, 0};
    Vector2 offset{0, 0};  // from the pen on the baseline to the bitmap's lower-left corner, y up
    Vector2 size{0, 0};    // pixels
  };

  // "Fonts/DejaVuSans" (.ttf); cached by path. A missing or broken file gives a font that measures
  // and draws nothing, and a log line.
  static std::shared_ptr<Font> Load(std::string_view assetPath);
  static std::shared_ptr<Font> Default();
  static std::shared_ptr<Font> DefaultBold();
  // Starts reading the default fonts' files on the worker threads, so a window's first scene finds
  // them read (Assets::ReadAhead).
  static void ReadDefaultsAhead();
  // Uploads the glyphs baked since the last flush, for every loaded font.
  static void FlushAll();
  // The whole pixel size glyphs are baked at for text drawn at `pixelSize`: the size itself up to 32,
  // above it the next of a few sizes about 12 % apart. A text whose drawn size is changing (a panel
  // popping up) takes the next of fewer sizes, half as large again each, from 16 pixels up, so its
  // motion bakes no glyphs once those few are made.
  static int BakedSize(float pixelSize, bool moving = false);

  Font();
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  bool valid() const;
  const std::string& name() const;

  float Ascent(float size) const;
  // Below the baseline, as a positive distance.
  float Descent(float size) const;
  float LineHeight(float size) const;
  float Advance(char32_t codepoint, float size) const;
  float Kerning(char32_t left, char32_t right, float size) const;

  const Glyph& GetGlyph(char32_t codepoint, int pixelSize);
  void Flush();
  size_t atlasPageCount() const;
  // Glyphs baked so far, at every size.
  size_t bakedGlyphCount() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
