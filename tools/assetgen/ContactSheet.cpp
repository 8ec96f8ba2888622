/*
 * Arranges pictures in a grid of fixed cells, left to right and then down, and paints a
 * checkerboard, the scaled picture and a trimmed label for each. The cell size is fixed, so the
 * sheet's size follows from the number of pictures and columns alone.
 */
#include "assetgen/ContactSheet.h"

#include <algorithm>

#include "assetgen/Font.h"

namespace assetgen {

Canvas ContactSheet::Build(const std::vector<std::pair<std::string, Canvas>>& pictures, int columns) {
  constexpr int kCell = 144;
  constexpr int kLabel = 28;
  constexpr int kPicture = 128;
  const int count = static_cast<int>(pictures.size());
  // Rounds up: 9 pictures in 8 columns take 2 rows. An empty list still gets one row, and
  // `columns` must be at least 1.
  const int rows = std::max(1, (count + columns - 1) / columns);
  Canvas sheet(columns * kCell, rows * (kCell + kLabel), Color::Hex(0x2b2f38));
  const Font* font = Font::Bold();
  for (int i = 0; i < count; ++i) {
    const auto& [path, picture] = pictures[i];
    const int cx = (i % columns) * kCell + (kCell - kPicture) / 2;
    const int cy = (i / columns) * (kCell + kLabel) + (kCell - kPicture) / 2;
    for (int y = 0; y < kPicture; ++y) {
      for (int x = 0; x < kPicture; ++x) {
        const bool dark = ((x / 8) + (y / 8)) % 2 == 0;
        sheet.Set(cx + x, cy + y, dark ? Color::Hex(0x9aa0a8) : Color::Hex(0xc8ccd2));
      }
    }
    // Capped at 1, so small pictures keep their own size. A 512 x 256 picture gets 0.25 and
    // becomes 128 x 64, centred with 32 pixels of checkerboard above and below.
    const float scale = std::min(
        1.0f, static_cast<float>(kPicture) / static_cast<float>(std::max(picture.width(), picture.height())));
    const float w = static_cast<float>(picture.width()) * scale;
    const float h = static_cast<float>(picture.height()) * scale;
    const Vec2 origin{cx + (kPicture - w) / 2, cy + (kPicture - h) / 2};
    sheet.DrawScaled(picture, {origin, origin + Vec2{w, h}});
    if (!font) continue;
    // The file name without its folder and extension; the folder is clear from the neighbours.
    std::string label = path.substr(path.find_last_of('/') + 1);
    // Without a dot find_last_of returns npos, and substr then keeps the whole name.
    label = label.substr(0, label.find_last_of('.'));
    // Measuring and drawing share this style, so a label trimmed to fit also fits when painted.
    Font::Style style{.size = 13, .color = Color::Hex(0xe8eaee)};
    while (label.size() > 4 && font->Measure(label, style) > kCell - 6) label.pop_back();
    font->DrawCentred(
        sheet, label,
        {static_cast<float>((i % columns) * kCell + kCell / 2), static_cast<float>(cy + kPicture + 14)},
        style);
  }
  return sheet;
}

}  // namespace assetgen
