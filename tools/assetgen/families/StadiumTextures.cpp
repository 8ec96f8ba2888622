// The stadium around the pitch: painted crowds, advertising boards, stands and sky.
#include <array>
#include <cmath>

#include "assetgen/Font.h"
#include "assetgen/Gloss.h"
#include "assetgen/Noise.h"
#include "assetgen/Rng.h"
#include "assetgen/families/Families.h"

namespace assetgen {
namespace {

constexpr Color kInk = Color::Hex(0x1b1d26);

// The boards' material shows one image at a time by its vertical texture offset; these are the
// offsets the game slides between, measured from the bottom of the texture.
constexpr std::array<float, 6> kBoardOffsets{0, 0.152f, 0.305f, 0.459f, 0.613f, 0.768f};
// Height of one board as a fraction of the texture. The last board ends at 0.768 + 0.153 = 0.921,
// so the top 81 px or so of 1024 keep the background colour.
constexpr float kBoardImage = 0.153f;

// A fan's shirt is picked evenly from the four entries, so listing a colour twice gives it to
// about half the crowd, as the home and away crowds do.
struct Crowd {
  const char* name;
  std::array<Color, 4> shirts;
  Color seats;
};

// One painted spectator; `up` raises the arms, `hop` lifts the whole figure.
void DrawFan(Canvas& c, Vec2 feet, float scale, Color shirt, Color skin, bool up, float hop) {
  // Y points down, so subtracting the hop lifts the figure. All the other points derive from
  // `base` and move with it.
  const Vec2 base = feet - Vec2{0, hop};
  const Vec2 head = base - Vec2{0, 30 * scale};
  const Shape body = Shape::Rect(base + Vec2{-10, -20} * scale, base + Vec2{10, 8} * scale, 7 * scale);
  const Vec2 shoulderL = base + Vec2{-8, -16} * scale;
  const Vec2 shoulderR = base + Vec2{8, -16} * scale;
  // A raised hand ends 36 units above the base, higher than the head's centre at 30; a lowered one
  // ends 2 units above it.
  const Vec2 handL = up ? shoulderL + Vec2{-7, -20} * scale : shoulderL + Vec2{-4, 14} * scale;
  const Vec2 handR = up ? shoulderR + Vec2{7, -20} * scale : shoulderR + Vec2{4, 14} * scale;
  const Shape arms =
      Shape::Capsule(shoulderL, handL, 3.2f * scale).Union(Shape::Capsule(shoulderR, handR, 3.2f * scale));
  const Shape figure = body.Union(arms).Union(Shape::Circle(head, 8 * scale));
  // The silhouette is filled first, 1.2 px larger, and leaves a thin dark outline around the
  // figure. The wrapped fills carry a fan that crosses the canvas edge over to the opposite side,
  // so the crowd can repeat.
  c.FillWrapped(figure.Offset(1.2f), kInk.WithAlpha(0.7f));
  c.FillWrapped(arms, shirt.Darker(0.1f));
  c.FillWrapped(body,
                Paint::Linear(base - Vec2{0, 20 * scale}, base, shirt.Lighter(0.1f), shirt.Darker(0.2f)));
  c.FillWrapped(Shape::Circle(handL, 3.6f * scale).Union(Shape::Circle(handR, 3.6f * scale)), skin);
  c.FillWrapped(Shape::Circle(head, 8 * scale), skin);
}

// One frame of a crowd: four rows of fans on the stand. Both frames share the seed, so the
// same fans sit in the same places and only some of them move.
Canvas CrowdFrame(const Crowd& crowd, bool second) {
  constexpr int kWidth = 512;
  constexpr int kHeight = 256;
  Canvas c(kWidth, kHeight);
  c.Map([&](Vec2 p, Color) {
    // Each row of the stand is 64 px high: the first 52 px darken gradually by up to 15 percent
    // and the rest form a dark step.
    const float row = std::fmod(p.y, 64.0f);
    const Color step = row > 52 ? crowd.seats.Darker(0.45f) : crowd.seats.Darker(0.15f * row / 52);
    return step.WithAlpha(1);
  });
  static const Color skins[] = {Color::Hex(0xf6d3b8), Color::Hex(0xe9b894), Color::Hex(0xc98e62),
                                Color::Hex(0xa06a42), Color::Hex(0x6e4529)};
  // The fixed seed makes each run paint the same picture.
  Rng rng(7);
  // Rows go from top to bottom, so nearer fans overlap those behind them. The feet stand at y =
  // 56, 120, 184 and 248, on the dark steps.
  for (int row = 0; row < 4; ++row) {
    const float y = 56 + 64.0f * static_cast<float>(row);
    for (int i = 0; i < 14; ++i) {
      // A fan has a cell of about 36.6 px and strays at most 0.2 of it, some 7 px, from the
      // middle, which breaks up the grid without swapping neighbours.
      const float x = (static_cast<float>(i) + 0.5f + rng.Range(-0.2f, 0.2f)) * kWidth / 14;
      const Color shirt = crowd.shirts[rng.Int(0, 3)];
      const Color skin = skins[rng.Int(0, 4)];
      const bool cheersNow = rng.Chance(0.5f);
      const bool up = second ? cheersNow : rng.Chance(0.15f);
      // Hopping belongs to the second frame, where about half the fans rise 3 to 7 px with raised
      // arms. In the first frame about 15 percent raise their arms and nobody hops.
      const float hop = second && cheersNow ? rng.Range(3, 7) : 0;
      DrawFan(c, {x, y}, 1.1f, shirt, skin, up, hop);
    }
  }
  return c;
}

// `top` and `height` are in pixels from the top of the canvas; `index` must be 0 to 5 and selects
// the colours and words.
void DrawBoard(Canvas& c, float top, float height, int index) {
  const float w = static_cast<float>(c.width());
  const struct {
    Color back;
    Color front;
    const char* words;
  } boards[] = {{Color::Hex(0x1f5fd1), kWhite, "FREEKICK"},
                {Color::Hex(0xe8283a), Color::Hex(0xffe14d), "GOAL!"},
                {Color::Hex(0x101418), Color::Hex(0x7dff4a), "SUPER BOOTS"},
                {Color::Hex(0xffc21a), Color::Hex(0x1b1d26), "TOP SCORE"},
                {Color::Hex(0x8a3ffc), kWhite, "KICK TV"},
                {Color::Hex(0x17a34a), kWhite, "FIZZ COLA"}};
  const auto& b = boards[index];
  const Box area{{0, top}, {w, top + height}};
  c.Fill(Shape::Rect(area.min, area.max),
         Paint::Linear(area.min, {0, area.max.y}, b.back.Lighter(0.15f), b.back.Darker(0.2f)));
  // Each board has its own stripe motif beside the words.
  for (int i = 0; i < 4; ++i) {
    // Stripes step inwards by 0.035 of the width and grow more opaque, from 0.35 to 0.8, towards
    // the words.
    const float x = w * (0.03f + 0.035f * static_cast<float>(i));
    c.Fill(Shape::Polygon({{x, area.max.y},
                           {x + height * 0.35f, top},
                           {x + height * 0.5f, top},
                           {x + height * 0.15f, area.max.y}}),
           b.front.WithAlpha(0.35f + 0.15f * static_cast<float>(i)));
    // The right-hand stripes are the left ones turned by 180 degrees, not mirrored, so both ends
    // lean the same way.
    c.Fill(Shape::Polygon({{w - x, top},
                           {w - x - height * 0.35f, area.max.y},
                           {w - x - height * 0.5f, area.max.y},
                           {w - x - height * 0.15f, top}}),
           b.front.WithAlpha(0.35f + 0.15f * static_cast<float>(i)));
  }
  // If no bold font is available the board is still painted, only without words.
  if (const Font* font = Font::Bold()) {
    Font::Style style{.size = height * 0.62f,
                      .color = b.front,
                      .outline = height * 0.025f,
                      .outlineColor = b.back.Darker(0.5f),
                      .tracking = height * 0.03f};
    // Long names shrink to stay clear of the stripes at both ends.
    const float fit = w * 0.66f / font->Measure(b.words, style);
    // Words are only ever shrunk. At a width of 1024 the limit is about 676 px, so a text measured
    // at 845 px gives a fit of 0.8 and its size drops from about 97 to 78.
    if (fit < 1) style.size *= fit;
    font->DrawCentred(c, b.words, {w / 2, top + height / 2}, style);
  }
  // A light line along the top and a dark one along the bottom, each 3 px, go over everything else
  // and give the board an edge.
  c.Fill(Shape::Rect(area.min, {w, top + 3}), kWhite.WithAlpha(0.35f));
  c.Fill(Shape::Rect({0, area.max.y - 3}, area.max), kBlack.WithAlpha(0.35f));
}

Canvas Boards() {
  constexpr int kSize = 1024;
  Canvas c(kSize, kSize, Color::Hex(0x20242c));
  for (int i = 0; i < 6; ++i) {
    // Offsets count from the bottom; rows count from the top.
    const float bottom = kSize * (1 - kBoardOffsets[i]);
    const float height = kSize * kBoardImage;
    DrawBoard(c, bottom - height, height, i);
  }
  return c;
}

Canvas Stands(Color seat) {
  constexpr int kSize = 512;
  Canvas c(kSize, kSize);
  // Eight rows of seats; an aisle of steps every 256 px keeps the tile repeating cleanly.
  c.Map([&](Vec2 p, Color) {
    const float row = std::fmod(p.y, 64.0f);
    const float col = std::fmod(p.x, 32.0f);
    // The periods of 64, 32 and 256 px all divide 512, so rows, seats and aisles meet at the
    // tile's edges. Changing one of them must keep that true.
    const bool aisle = std::fmod(p.x, 256.0f) < 40;
    Color concrete = Color::Hex(0x8c919c).Darker(0.15f * Noise::Value(p * 0.1f, 21, 51));
    if (row > 54) concrete = concrete.Darker(0.35f);
    // Returning here keeps seats off the aisle. Its steps come every 32 px, two for each row of
    // seats.
    if (aisle)
      return (std::fmod(p.y, 32.0f) > 28 ? concrete.Darker(0.3f) : concrete.Lighter(0.1f)).WithAlpha(1);
    const bool back = row > 12 && row < 34 && col > 3 && col < 29;
    const bool seatPan = row >= 34 && row < 46 && col > 2 && col < 30;
    // The backrest is lightest at its top edge. At x = 300, y = 20 the pixel is 44 px past an
    // aisle's start and 12 px into a seat, so it is backrest, lightened by 0.15 * (1 - 8 / 22),
    // about 0.095.
    if (back) return seat.Lighter(0.15f * (1 - (row - 12) / 22)).WithAlpha(1);
    if (seatPan) return seat.Darker(0.3f).WithAlpha(1);
    return concrete.WithAlpha(1);
  });
  return c;
}

Canvas Sky() {
  constexpr int kSize = 512;
  Canvas c(kSize, kSize);
  c.Map([&](Vec2 p, Color) {
    const float v = p.y / kSize;
    Color sky = Color::Mix(Color::Hex(0x2f7de1), Color::Hex(0xbfe6ff), SmoothStep(0, 1, v));
    // X is divided by twice as much as y, which makes the clouds about twice as wide as they are
    // tall.
    const float cloud = Noise::Fbm(Vec2{p.x / 96, p.y / 48}, 31, 5, 5);
    // Noise below 0.55 leaves clear sky and above 0.8 gives full cloud. The last factor weakens
    // clouds from full strength at the top to 0.4 at the bottom.
    return Color::Mix(sky, kWhite, SmoothStep(0.55f, 0.8f, cloud) * (1 - v * 0.6f)).WithAlpha(1);
  });
  return c;
}

}  // namespace

void AddStadiumTextures(Generator& g) {
  const Crowd crowds[] = {
      {"home",
       {Color::Hex(0x1f5fd1), Color::Hex(0x1f5fd1), kWhite, Color::Hex(0x7fd3ff)},
       Color::Hex(0x2a3a66)},
      {"away",
       {Color::Hex(0xd7262e), Color::Hex(0xd7262e), Color::Hex(0x1c1c22), Color::Hex(0xf2b632)},
       Color::Hex(0x5a2a2a)},
      {"mixed",
       {Color::Hex(0x1b9e4b), Color::Hex(0xffc21a), Color::Hex(0xff4fb0), Color::Hex(0x2f7de1)},
       Color::Hex(0x3a3f4c)},
  };
  for (const Crowd& crowd : crowds) {
    const std::string path = std::string("Textures/Stadium/crowd_") + crowd.name + ".png";
    // `crowd` is captured by value because the array is local to this function.
    g.Add(path, [path, crowd](AssetWriter& out) {
      Canvas c(1024, 256);
      // Each frame is painted on its own 512 px canvas and then copied in, so its wrapped fans
      // stay within their own half of the sheet.
      c.Draw(CrowdFrame(crowd, false), 0, 0);
      c.Draw(CrowdFrame(crowd, true), 512, 0);
      out.Image(path, "texture", c,
                "two frames side by side (offset u 0 and 0.5); each half repeats horizontally");
    });
  }
  g.Add("Textures/Stadium/boards.png", [](AssetWriter& out) {
    // The numbers in the note repeat kBoardOffsets and kBoardImage by hand, so they have to be
    // changed together.
    out.Image("Textures/Stadium/boards.png", "texture", Boards(),
              "six adverts stacked; image k spans v = offset k .. offset k + 0.153 from the bottom, offsets "
              "0, 0.152, "
              "0.305, 0.459, 0.613, 0.768");
  });
  const struct {
    const char* name;
    Color seat;
  } stands[] = {
      {"blue", Color::Hex(0x2f6fd8)}, {"red", Color::Hex(0xd33a3a)}, {"green", Color::Hex(0x23a055)}};
  for (const auto& s : stands) {
    const std::string path = std::string("Textures/Stadium/stands_") + s.name + ".png";
    // Copied out of the local table so the callback can keep it.
    const Color seat = s.seat;
    g.Add(path, [path, seat](AssetWriter& out) {
      out.Image(path, "texture", Stands(seat), "tileable rows of seats");
    });
  }
  g.Add("Textures/Stadium/sky.png", [](AssetWriter& out) {
    out.Image("Textures/Stadium/sky.png", "texture", Sky(), "repeats horizontally; top row is overhead");
  });
}

}  // namespace assetgen
