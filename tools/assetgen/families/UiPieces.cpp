// Pieces the menus are built from: panels, buttons, stars, map nodes and small marks.
#include <cmath>

#include "assetgen/BallPattern.h"
#include "assetgen/Font.h"
#include "assetgen/Gloss.h"
#include "assetgen/Motifs.h"
#include "assetgen/SphereArt.h"
#include "assetgen/families/Families.h"

namespace assetgen {
namespace {

// Paints the menu sprites from vector shapes and registers each under its output path. AddUiPieces
// hands over named functions or small lambdas, and most of them receive a canvas and s, which
// stands for the picture's height; wide pictures also read the canvas width. Positions are mostly
// fractions of these two, with y growing downwards. Layers go on back to front, often a grown copy
// of a shape as outline and then the shape itself, so the order of the fills decides what stays
// visible.
constexpr Color kInk = Color::Hex(0x1b1d26);
constexpr Color kNavy = Color::Hex(0x1e2a4a);

// The corner curves must stay inside the 64 px nine-slice border, or stretching would distort
// them. The tightest is the inner sheet's bottom corner: its curve starts at 0.87 - 0.11 = 0.76 of
// the height, about 61 px from the bottom edge at 256 px.
void DrawPanel(Canvas& c, float s) {
  const Shape outer = Shape::Rect({s * 0.03f, s * 0.03f}, {s * 0.97f, s * 0.95f}, s * 0.17f);
  c.Fill(outer.Offset(s * 0.02f), kNavy);
  c.Fill(outer, Paint::Linear({0, 0}, {0, s}, Color::Hex(0x4f8fe6), Color::Hex(0x2f62c4)));
  const Shape inner = Shape::Rect({s * 0.1f, s * 0.1f}, {s * 0.9f, s * 0.87f}, s * 0.11f);
  c.Fill(inner.Offset(s * 0.012f), Color::Hex(0x1f4aa0));
  c.Fill(inner, Paint::Linear({0, s * 0.1f}, {0, s * 0.87f}, Color::Hex(0xf7faff), Color::Hex(0xdfe8f6)));
  Gloss::Shine(c, outer, 0.18f);
}

void DrawRibbon(Canvas& c, float s) {
  const float w = static_cast<float>(c.width());
  const Color red = Color::Hex(0xe8283a);
  for (float side : {0.0f, 1.0f}) {
    // The folded tails sit behind the band and lower.
    const float x0 = side == 0 ? w * 0.02f : w * 0.82f;
    const float x1 = x0 + w * 0.16f;
    const float notch = side == 0 ? x0 + w * 0.05f : x1 - w * 0.05f;
    const Shape tail = Shape::Polygon(
        {{x0, s * 0.3f}, {x1, s * 0.3f}, {x1, s * 0.86f}, {x0, s * 0.86f}, {notch, s * 0.58f}});
    c.Fill(tail.Offset(s * 0.04f), red.Darker(0.6f));
    c.Fill(tail, red.Darker(0.25f));
  }
  const Shape band = Shape::Rect({w * 0.12f, s * 0.12f}, {w * 0.88f, s * 0.72f}, s * 0.1f);
  Gloss::Body(c, band, red, {.rim = s * 0.05f, .shade = 0.25f, .shine = 0.4f});
}

void DrawLock(Canvas& c, float s) {
  const Vec2 top{s / 2, s * 0.4f};
  // The arc from pi to two pi is the upper half, as y points down. The legs' radius is half the
  // arc's thickness, so they join evenly, and they end at 0.5s, where the body painted next covers
  // them from 0.44s on.
  const Shape shackle =
      Shape::Arc(top, s * 0.2f, s * 0.085f, kPi, 2 * kPi)
          .Union(Shape::Capsule(top + Vec2{-s * 0.2f, 0}, top + Vec2{-s * 0.2f, s * 0.1f}, s * 0.0425f))
          .Union(Shape::Capsule(top + Vec2{s * 0.2f, 0}, top + Vec2{s * 0.2f, s * 0.1f}, s * 0.0425f));
  Gloss::Body(c, shackle, Color::Hex(0xaab2c0), {.rim = s * 0.025f, .shade = 0, .shine = 0.4f});
  const Shape body = Shape::Rect({s * 0.22f, s * 0.44f}, {s * 0.78f, s * 0.86f}, s * 0.08f);
  Gloss::Body(c, body, Color::Hex(0xf5b71f), {.rim = s * 0.03f});
  const Shape hole = Shape::Circle({s / 2, s * 0.6f}, s * 0.055f)
                         .Union(Shape::Polygon({{s * 0.47f, s * 0.62f},
                                                {s * 0.53f, s * 0.62f},
                                                {s * 0.55f, s * 0.76f},
                                                {s * 0.45f, s * 0.76f}}));
  c.Fill(hole, Color::Hex(0x5a3a06));
}

// The map node: a badge with a ball's face. The map tints it white when open and grey when closed,
// so it is drawn in light, fairly neutral colours that both tints keep readable.
void DrawLevelNode(Canvas& c, float s, Color ring, bool event) {
  const Vec2 centre{s / 2, s / 2};
  Gloss::Body(c, Shape::Circle(centre, s * 0.42f), ring, {.rim = s * 0.03f, .shade = 0.3f, .shine = 0.25f});
  c.Fill(Shape::Circle(centre, s * 0.33f), ring.Darker(0.45f));
  // A pale football, faint enough for the level number to sit on it.
  const BallPattern::Surface classic = BallPattern::Named("classic").surface;
  // Mixing four fifths of the way to white keeps the pattern faint. The lambda holds classic by
  // reference, so it must not be kept beyond this function.
  SphereArt::Draw(c, centre, s * 0.31f, [&classic](Vec3 d, float px) { return Color::Mix(classic(d, px), kWhite, 0.8f); },
                  {.ambient = 0.75f, .specular = 0.3f, .rim = 0});
  if (event) {
    for (int i = 0; i < 8; ++i) {
      // The sparks sit 45 degrees apart, midway across the ring that runs from 0.33s to 0.42s.
      // With a radius of 0.04s they span 0.335s to 0.415s, so they touch neither the ball nor the
      // outer edge.
      const Vec2 at = centre + Polar(s * 0.375f, 2 * kPi * static_cast<float>(i) / 8);
      c.Fill(Shape::Star(at, s * 0.04f, s * 0.018f, 4, 0), Color::Hex(0xfff3b0));
    }
  }
  Gloss::Shine(c, Shape::Circle(centre, s * 0.31f), 0.35f);
}

void DrawMapPath(Canvas& c, float s) {
  const float w = static_cast<float>(c.width());
  // Four dashes per tile, spaced so the strip repeats without a seam.
  for (int i = 0; i < 4; ++i) {
    // Centres fall at 32, 96, 160 and 224 px on a 256 px tile, so the step across the seam is 64
    // px too. With its outline a dash reaches 0.06w + 0.21s, about 29 px at 256 by 64, to either
    // side; that must stay below 32 px or the tile's edge would cut it.
    const float x = w * (static_cast<float>(i) + 0.5f) / 4;
    const Shape dash = Shape::Capsule({x - w * 0.06f, s / 2}, {x + w * 0.06f, s / 2}, s * 0.16f);
    c.Fill(dash.Moved({0, s * 0.08f}).Offset(s * 0.04f), kInk.WithAlpha(0.3f));
    c.Fill(dash.Offset(s * 0.05f), Color::Hex(0x8a5a2a));
    c.Fill(dash, Paint::Linear({0, s * 0.34f}, {0, s * 0.66f}, Color::Hex(0xfff8e6), Color::Hex(0xf0d9a8)));
  }
}

void DrawArrow(Canvas& c, float s, bool right) {
  std::vector<Vec2> pts{{0.62f, 0.5f}, {0.3f, 0.18f}, {0.3f, 0.36f}, {0.0f, 0.36f},
                        {0.0f, 0.64f}, {0.3f, 0.64f}, {0.3f, 0.82f}};
  // The points describe a right-pointing arrow 0.62 wide. Adding 0.19 centres it, from 0.19 to
  // 0.81, and subtracting from 0.81 gives its mirror image over the same span.
  for (Vec2& p : pts) p = Vec2{right ? 0.19f + p.x : 0.81f - p.x, p.y} * s;
  const float r = s * 0.04f;
  Gloss::Body(c, Shape::Polygon(pts).Offset(-r).Offset(r * 2), Color::Hex(0xffc21a), {.rim = s * 0.04f});
}

void DrawFinger(Canvas& c, float s) {
  const Color skin = Color::Hex(0xffe0c8);
  const Color line = Color::Hex(0x6b3a22);
  // The point being touched: it centres the rings and places the finger. The note registered with
  // finger.png gives it in pixels, 0.42 * 256 = 107.5 and 0.14 * 256 = 35.8 before rounding, so
  // moving the tip means changing that note too.
  const Vec2 tip{s * 0.42f, s * 0.14f};
  for (int i = 0; i < 2; ++i) {
    c.Fill(Shape::Ring(tip, s * (0.08f + 0.07f * static_cast<float>(i)), s * 0.02f),
           kWhite.WithAlpha(0.8f - 0.35f * static_cast<float>(i)));
  }
  const Shape finger = Shape::Capsule(tip + Vec2{0, s * 0.04f}, tip + Vec2{0, s * 0.4f}, s * 0.075f);
  const Shape fist = Shape::Rect({s * 0.34f, s * 0.42f}, {s * 0.78f, s * 0.84f}, s * 0.12f);
  const Shape thumb = Shape::Capsule({s * 0.3f, s * 0.56f}, {s * 0.42f, s * 0.7f}, s * 0.07f);
  // The parts are joined before painting so that the dark outline follows the whole hand instead
  // of crossing it where finger, fist and thumb meet.
  const Shape hand = finger.Union(fist).Union(thumb);
  c.Fill(hand.Offset(s * 0.025f), line);
  c.Fill(hand, Paint::Linear({s * 0.3f, 0}, {s * 0.8f, 0}, skin, Color::Hex(0xf2bb98)));
  for (int i = 0; i < 3; ++i) {
    const float x = s * (0.5f + 0.1f * static_cast<float>(i));
    c.Fill(Shape::Capsule({x, s * 0.44f}, {x, s * 0.56f}, s * 0.008f), line.WithAlpha(0.6f));
  }
  c.Fill(Shape::Rect({s * 0.36f, s * 0.84f}, {s * 0.76f, s * 0.95f}, s * 0.03f).Offset(s * 0.02f), line);
  c.Fill(Shape::Rect({s * 0.36f, s * 0.84f}, {s * 0.76f, s * 0.95f}, s * 0.03f), Color::Hex(0x2f7de1));
}

void DrawNewBadge(Canvas& c, float s) {
  const float w = static_cast<float>(c.width());
  const Shape burst = Shape::Rect({w * 0.06f, s * 0.14f}, {w * 0.94f, s * 0.8f}, s * 0.33f);
  Gloss::Body(c, burst, Color::Hex(0xff3b5c), {.rim = s * 0.06f, .shade = 0.2f, .shine = 0.4f});
  // Without a bold font the badge is still painted, just with no word on it.
  if (const Font* font = Font::Bold()) {
    font->DrawCentred(c, "NEW", {w / 2, s * 0.47f},
                      {.size = s * 0.5f,
                       .color = kWhite,
                       .outline = s * 0.035f,
                       .outlineColor = Color::Hex(0x8a1028),
                       .tracking = s * 0.02f});
  }
}

}  // namespace

void AddUiPieces(Generator& g) {
  AddPicture(g, "UI/panel.png", "sprite", 256, DrawPanel, "nine-slice: 64 px borders");
  AddPicture(g, "UI/ribbon.png", "sprite", 512, 128, DrawRibbon, "title banner; caption drawn by the screen");
  const struct {
    const char* name;
    Color colour;
  } buttons[] = {{"green", Color::Hex(0x2fbf4a)},  {"blue", Color::Hex(0x2f7de1)},
                 {"orange", Color::Hex(0xff9a1a)}, {"red", Color::Hex(0xe8283a)},
                 {"purple", Color::Hex(0x8a3ffc)}, {"grey", Color::Hex(0x9aa1ad)}};
  for (const auto& b : buttons) {
    // The painter can run after this loop, when buttons and b are gone, so it holds its own copy
    // of the colour.
    const Color colour = b.colour;
    AddPicture(
        g, std::string("UI/button_") + b.name + ".png", "sprite", 256, 128,
        [colour](Canvas& c, float s) {
          Motifs::DrawButtonFace(c, {{0, 0}, {static_cast<float>(c.width()), s}}, colour);
        },
        "nine-slice: 48 px borders");
  }
  AddPicture(g, "UI/star_on.png", "sprite", 256, [](Canvas& c, float s) {
    Motifs::DrawStar(c, {s / 2, s * 0.52f}, s * 0.44f, Color::Hex(0xffc21a));
  });
  AddPicture(g, "UI/star_off.png", "sprite", 256, [](Canvas& c, float s) {
    Motifs::DrawStar(c, {s / 2, s * 0.52f}, s * 0.44f, Color::Hex(0x5d6477));
  });
  AddPicture(g, "UI/lock.png", "sprite", 256, DrawLock);
  AddPicture(
      g, "UI/level_node.png", "sprite", 256,
      [](Canvas& c, float s) { DrawLevelNode(c, s, Color::Hex(0x3f8ff0), false); },
      "level number drawn by the map");
  AddPicture(
      g, "UI/level_node_event.png", "sprite", 256,
      [](Canvas& c, float s) { DrawLevelNode(c, s, Color::Hex(0xb04ff5), true); },
      "level number drawn by the map");
  AddPicture(g, "UI/level_glow.png", "sprite", 256, [](Canvas& c, float s) {
    // A hollow ring of light: clear out to 0.55 of the radius, brightest at 0.72 and clear again
    // at the edge. The clear stops still carry yellow and orange, so the fades keep their hue.
    c.Fill(Shape::Circle({s / 2, s / 2}, s * 0.5f), Paint::Radial({s / 2, s / 2}, s * 0.5f,
                                                                  {{0.55f, Color::Hex(0xfff3a0, 0)},
                                                                   {0.72f, Color::Hex(0xfff3a0, 0.9f)},
                                                                   {1, Color::Hex(0xffc21a, 0)}}));
  });
  AddPicture(g, "UI/map_path.png", "sprite", 256, 64, DrawMapPath, "repeats horizontally");
  AddPicture(g, "UI/badge.png", "sprite", 128, [](Canvas& c, float s) {
    // The white disc shows 0.07s past the red one, about 9 px at 128, and serves as its border,
    // hence the rim of 0.
    c.Fill(Shape::Circle({s / 2, s / 2}, s * 0.4f), kWhite);
    Gloss::Body(c, Shape::Circle({s / 2, s / 2}, s * 0.33f), Color::Hex(0xff3b3b), {.rim = 0, .shade = 0.2f});
  });
  AddPicture(g, "UI/badge_new.png", "sprite", 256, 128, DrawNewBadge);
  AddPicture(g, "UI/close.png", "sprite", 128, [](Canvas& c, float s) {
    Gloss::Body(c, Shape::Circle({s / 2, s / 2}, s * 0.4f), Color::Hex(0xe8283a), {.rim = s * 0.05f});
    c.Fill(Motifs::Cross({s / 2, s / 2}, s * 0.62f, s * 0.12f), kWhite);
  });
  AddPicture(g, "UI/arrow_left.png", "sprite", 128, [](Canvas& c, float s) { DrawArrow(c, s, false); });
  AddPicture(g, "UI/arrow_right.png", "sprite", 128, [](Canvas& c, float s) { DrawArrow(c, s, true); });
  AddPicture(
      g, "UI/progress_back.png", "sprite", 256, 48,
      [](Canvas& c, float s) {
        // The radius is half the bar's height of 0.68s, so the ends are round. At 48 px tall the
        // curve ends at 0.46s, about 22 px in, just inside the 24 px nine-slice border.
        const Shape bar = Shape::Rect({s * 0.12f, s * 0.12f},
                                      {static_cast<float>(c.width()) - s * 0.12f, s * 0.8f}, s * 0.34f);
        c.Fill(bar.Offset(s * 0.08f), kNavy);
        c.Fill(bar, Paint::Linear({0, 0}, {0, s}, Color::Hex(0x0f1730), Color::Hex(0x2a3760)));
      },
      "nine-slice: 24 px borders");
  AddPicture(
      g, "UI/progress_fill.png", "sprite", 256, 48,
      [](Canvas& c, float s) {
        // The same rectangle as in progress_back, so the fill lines up with its trough; change
        // both together.
        const Shape bar = Shape::Rect({s * 0.12f, s * 0.12f},
                                      {static_cast<float>(c.width()) - s * 0.12f, s * 0.8f}, s * 0.34f);
        Gloss::Body(c, bar, Color::Hex(0x47d65a), {.rim = 0, .shade = 0.3f, .shine = 0.6f});
      },
      "nine-slice: 24 px borders");
  AddPicture(g, "UI/finger.png", "sprite", 256, DrawFinger, "fingertip at (108, 36)");
  g.Add("UI/shadow.png", [](AssetWriter& out) {
    Canvas c(256, 128);
    // The ellipse leaves 32 px at the sides and 28 px above and below, which gives the blur room
    // to fade before the canvas ends.
    c.Fill(Shape::Ellipse({128, 64}, {96, 36}), kBlack.WithAlpha(0.55f));
    c.Blur(14);
    out.Image("UI/shadow.png", "sprite", c);
  });
  g.Add("UI/glow.png", [](AssetWriter& out) {
    Canvas c(256, 256);
    // Alpha falls to zero at 128 px, just where the circle meets the canvas edges, so the glow
    // ends without a visible rim.
    c.Fill(Shape::Circle({128, 128}, 128),
           Paint::Radial({128, 128}, 128,
                         {{0, kWhite}, {0.25f, kWhite.WithAlpha(0.7f)}, {1, kWhite.WithAlpha(0)}}));
    out.Image("UI/glow.png", "sprite", c);
  });
}

}  // namespace assetgen
