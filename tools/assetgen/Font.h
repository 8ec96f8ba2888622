#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "assetgen/Canvas.h"

namespace assetgen {

// A TrueType face for the few words painted into textures (board adverts, labels of the
// contact sheet). Text is ASCII only.
class Font {
 public:
  struct Style {
    float size = 32;  // pixel height of the em box
    Color color = kWhite;
    float outline = 0;  // width of a border drawn around the glyphs
    Color outlineColor = kBlack;
    float tracking = 0;  // extra pixels between letters
  };

  ~Font();
  static std::unique_ptr<Font> Load(const std::string& path);
  // The bold face the build was configured with, or null when it is not installed: callers
  // then leave the words out rather than fail.
  static const Font* Bold();

  float Measure(std::string_view text, const Style& style) const;
  // Paints the text with its centre at `centre`.
  void DrawCentred(Canvas& canvas, std::string_view text, Vec2 centre, const Style& style) const;

 private:
  Font() = default;
  void DrawGlyphs(Canvas& canvas, std::string_view text, Vec2 origin, float size, float tracking,
                  Color color) const;

  std::vector<unsigned char> data_;
  struct Face;
  std::unique_ptr<Face> face_;
};

}  // namespace assetgen
