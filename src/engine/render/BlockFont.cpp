#include "engine/render/BlockFont.h"

#include <stb_easy_font.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// The font's capitals stand 7 units tall on a line of 12.
constexpr float kCapHeight = 7.0f;
constexpr float kBaseline = 7.0f;

std::string Printable(std::string_view text) {
  std::string s;
  s.reserve(text.size());
  for (char c : text) {
    const auto u = static_cast<unsigned char>(c);
    s.push_back(u >= 32 && u < 127 ? c : '?');
  }
  return s;
}

struct FontVertex {
  float x, y, z;
  unsigned char color[4];
};

}  // namespace

float BlockFont::Measure(std::string_view text, float size) const {
  std::string s = Printable(text);
  // The last character's advance includes a trailing gap of one unit.
  const float units = static_cast<float>(stb_easy_font_width(s.data()));
  return std::max(0.0f, units - 1) * size / kCapHeight;
}

void BlockFont::Draw(DrawList2D& list, std::string_view text, Vector2 baselineLeft, float size, Color color,
                     const Rect* clip) const {
  std::string s = Printable(text);
  if (s.empty() || size <= 0) return;
  thread_local std::vector<FontVertex> buffer;
  // About 270 bytes a character, says the font.
  buffer.resize(s.size() * 24 + 16);
  const int quads = stb_easy_font_print(0, 0, s.data(), nullptr, buffer.data(),
                                        static_cast<int>(buffer.size() * sizeof(FontVertex)));
  const float k = size / kCapHeight;
  for (int q = 0; q < quads; ++q) {
    const FontVertex& a = buffer[static_cast<size_t>(q) * 4];
    const FontVertex& c = buffer[static_cast<size_t>(q) * 4 + 2];
    Quad2D quad;
    // The font's y runs down from the top of the line.
    quad.min = {baselineLeft.x + a.x * k, baselineLeft.y + (kBaseline - c.y) * k};
    quad.max = {baselineLeft.x + c.x * k, baselineLeft.y + (kBaseline - a.y) * k};
    quad.color = color;
    if (clip) {
      quad.clipped = true;
      quad.clip = *clip;
    }
    list.AddQuad(quad);
  }
}

}  // namespace engine
