// The house adverts' pictures (the maker's other apps), the fallback advert and its close button.
#include <algorithm>
#include <cmath>
#include <string>

#include "assetgen/Font.h"
#include "assetgen/families/Families.h"

namespace assetgen {
namespace {

// The text, colours and pixel size that turn the one shared layout into a particular advert.
// AddHouseAdPictures copies an entry into each job, but the copy holds only pointers to the text,
// so that text must outlive the jobs, as string literals do.
struct HouseAd {
  const char* path;
  const char* title;
  const char* line;
  Color top, bottom, accent;
  int width, height;
};

// Positions are fractions of the width and height, while round shapes and lettering scale with the
// shorter side, so one layout serves both formats: `unit` is 500 for a 1000 x 500 advert and 600
// for a 600 x 1000 one.
Canvas DrawHouseAd(const HouseAd& ad) {
  const float w = static_cast<float>(ad.width);
  const float h = static_cast<float>(ad.height);
  Canvas c(ad.width, ad.height, ad.bottom);
  c.Fill(Shape::Rect({0, 0}, {w, h}), Paint::Linear({0, 0}, {0, h}, ad.top, ad.bottom));
  // A ball in flight towards the corner of a goal, the same picture for every app in its own colours.
  const float unit = std::min(w, h);
  c.Fill(Shape::Rect({w * 0.62f, h * 0.18f}, {w * 0.94f, h * 0.24f}), kWhite);
  c.Fill(Shape::Rect({w * 0.62f, h * 0.18f}, {w * 0.64f, h * 0.62f}), kWhite);
  c.Fill(Shape::Rect({w * 0.92f, h * 0.18f}, {w * 0.94f, h * 0.62f}), kWhite);
  // With y down, negative angles lie above the arc's centre, so the path rises from the left,
  // passes over the top and stops short of the ball.
  c.Fill(Shape::Arc({w * 0.4f, h * 0.9f}, unit * 0.55f, unit * 0.018f, -2.4f, -1.2f),
         ad.accent.WithAlpha(0.8f));
  c.Fill(Shape::Circle({w * 0.78f, h * 0.36f}, unit * 0.09f), kWhite);
  c.Fill(Shape::Star({w * 0.78f, h * 0.36f}, unit * 0.05f, unit * 0.03f, 5, 0), Color::Hex(0x20242c));
  // The plate's middle is (0.25w, 0.8h), the point where "PLAY FREE" is centred below; move both
  // together.
  c.Fill(Shape::Rect({w * 0.05f, h * 0.72f}, {w * 0.45f, h * 0.88f}, unit * 0.05f), ad.accent);
  // With no font the advert is still produced, only without lettering and with an empty plate.
  if (const Font* font = Font::Bold()) {
    font->DrawCentred(
        c, ad.title, {w * 0.3f, h * 0.3f},
        {.size = unit * 0.16f, .color = kWhite, .outline = unit * 0.008f, .outlineColor = ad.bottom});
    font->DrawCentred(c, ad.line, {w * 0.3f, h * 0.5f}, {.size = unit * 0.075f, .color = kWhite});
    font->DrawCentred(c, "PLAY FREE", {w * 0.25f, h * 0.8f}, {.size = unit * 0.08f, .color = kWhite});
  }
  return c;
}

void DrawClose(Canvas& c, float s) {
  c.Fill(Shape::Circle({s / 2, s / 2}, s * 0.44f), Color::Hex(0x20242c));
  c.Fill(Shape::Ring({s / 2, s / 2}, s * 0.42f, s * 0.05f), kWhite);
  c.Fill(Shape::Capsule({s * 0.33f, s * 0.33f}, {s * 0.67f, s * 0.67f}, s * 0.05f), kWhite);
  c.Fill(Shape::Capsule({s * 0.67f, s * 0.33f}, {s * 0.33f, s * 0.67f}, s * 0.05f), kWhite);
}

}  // namespace

void AddHouseAdPictures(Generator& g) {
  const HouseAd ads[] = {
      {"Ads/houseAd1.png", "PENALTY", "Beat the keeper from the spot", Color::Hex(0x1f6fd1),
       Color::Hex(0x0b2a5c), Color::Hex(0xff9a1a), 1000, 500},
      {"Ads/houseAd2.png", "KEEPER", "Save every shot you can", Color::Hex(0x2fbf4a), Color::Hex(0x0d4a1e),
       Color::Hex(0xe8283a), 1000, 500},
      {"Ads/houseAd3.png", "JUGGLE", "Keep the ball up", Color::Hex(0x8a3ffc), Color::Hex(0x2a0d5c),
       Color::Hex(0x2fbf4a), 600, 1000},
      {"Ads/houseAdDefault.png", "MORE GAMES", "From the makers of this game", Color::Hex(0xff9a1a),
       Color::Hex(0x7a2e00), Color::Hex(0x2f7de1), 600, 1000},
  };
  for (const HouseAd& ad : ads) {
    // These bypass AddPicture because they fill their whole rectangle and need neither its
    // transparent canvas nor its drop shadow. The entry is captured by value since `ads` is local.
    g.Add(ad.path, [ad](AssetWriter& out) {
      out.Image(ad.path, "texture", DrawHouseAd(ad), "house advert picture, opaque");
    });
  }
  AddPicture(g, "Ads/houseAdClose.png", "sprite", 128, DrawClose, "house advert close button");
}

}  // namespace assetgen
