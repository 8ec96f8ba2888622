// The pitch, the goal's net and the goal marker's centres.
#include <cmath>

#include "assetgen/Noise.h"
#include "assetgen/families/Families.h"

namespace assetgen {
namespace {

// The pitch texture covers 48 m by 48 m: across from -24 m to +24 m, and from 4 m behind the
// goal line (top row) to 44 m in front of it.
constexpr float kPitchMetres = 48;
constexpr float kBehindGoal = 4;
constexpr float kLineWidth = 0.12f;

Color Grass(Vec2 p, float metresPerPixel, float stripe, int period) {
  const Color light = Color::Hex(0x5fb446);
  const Color dark = Color::Hex(0x4c9c39);
  // Mowing stripes every `stripe` metres, softened so they do not look painted.
  const float depth = p.y * metresPerPixel;
  const float band = 0.5f + 0.5f * std::cos(depth / stripe * kPi);
  Color c = Color::Mix(dark, light, SmoothStep(0.42f, 0.58f, band));
  const float patches = Noise::Fbm(p * 0.012f, 5, 4, std::max(1, period / 83));
  const float blades = Noise::Value(p * 0.9f, 6, std::max(1, static_cast<int>(period * 0.9f)));
  c = c.Darker(0.1f * patches).Lighter(0.06f * blades);
  return c;
}

void DrawPitchLines(Canvas& c, float pxPerMetre) {
  auto at = [&](float x, float depth) {
    return Vec2{(x + kPitchMetres / 2) * pxPerMetre, (depth + kBehindGoal) * pxPerMetre};
  };
  const float half = kLineWidth / 2 * pxPerMetre;
  auto line = [&](Vec2 a, Vec2 b) { return Shape::Capsule(a, b, half); };
  auto box = [&](float halfWidth, float depth) {
    return line(at(-halfWidth, 0), at(-halfWidth, depth))
        .Union(line(at(halfWidth, 0), at(halfWidth, depth)))
        .Union(line(at(-halfWidth, depth), at(halfWidth, depth)));
  };
  Shape lines =
      line(at(-kPitchMetres, 0), at(kPitchMetres, 0)).Union(box(9.16f, 5.5f)).Union(box(20.16f, 16.5f));
  lines = lines.Union(Shape::Circle(at(0, 11), 0.2f * pxPerMetre));
  // The arc is the part of the 9.15 m circle about the spot that lies outside the box.
  const float cut = std::acos((16.5f - 11) / 9.15f);
  lines = lines.Union(
      Shape::Arc(at(0, 11), 9.15f * pxPerMetre, kLineWidth * pxPerMetre, kPi / 2 - cut, kPi / 2 + cut));
  const Paint paint([](Vec2 p) {
    return Color{0.96f, 0.97f, 0.94f, 0.82f + 0.15f * Noise::Value(p * 0.3f, 8)};
  });
  c.Fill(lines, paint);
}

void DrawNet(Canvas& c) {
  const float w = static_cast<float>(c.width());
  constexpr int kCells = 8;
  const float cell = w / kCells;
  for (int i = 0; i <= kCells; ++i) {
    const float x = cell * static_cast<float>(i);
    c.FillWrapped(Shape::Capsule({x, -4}, {x, w + 4}, 1.6f), kWhite.WithAlpha(0.95f));
    c.FillWrapped(Shape::Capsule({-4, x}, {w + 4, x}, 1.6f), kWhite.WithAlpha(0.95f));
  }
  for (int i = 0; i < kCells; ++i) {
    for (int j = 0; j < kCells; ++j)
      c.FillWrapped(Shape::Circle({cell * static_cast<float>(i), cell * static_cast<float>(j)}, 3.2f),
                    kWhite);
  }
  // A faint shade along each cord gives the net some depth when lit flat.
  c.Map([](Vec2, Color px) { return px.a > 0 ? Color{px.r * 0.92f, px.g * 0.93f, px.b * 0.95f, px.a} : px; });
}

void DrawMarker(Canvas& c, bool critical) {
  const float s = static_cast<float>(c.width());
  const Vec2 centre{s / 2, s / 2};
  const Color core = critical ? Color::Hex(0xff4a1a) : Color::Hex(0xffe14d);
  const Color glow = critical ? Color::Hex(0xff2a55) : Color::Hex(0xfff6c0);
  c.Fill(Shape::Circle(centre, s * 0.5f),
         Paint::Radial(centre, s * 0.5f,
                       {{0, glow.WithAlpha(0.9f)}, {0.55f, glow.WithAlpha(0.35f)}, {1, glow.WithAlpha(0)}}));
  const int rays = critical ? 12 : 8;
  for (int i = 0; i < rays; ++i) {
    const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(rays);
    const Vec2 dir = Polar(1, a);
    const Vec2 side{-dir.y, dir.x};
    const float len = critical ? s * 0.48f : s * 0.4f;
    c.Fill(Shape::Polygon({centre + side * (s * 0.035f), centre + dir * len, centre - side * (s * 0.035f)}),
           Paint::Radial(centre, len, kWhite.WithAlpha(0.9f), core.WithAlpha(0)));
  }
  c.Fill(Shape::Ring(centre, s * 0.27f, s * 0.045f), core);
  c.Fill(Shape::Ring(centre, s * 0.27f, s * 0.015f), kWhite);
  if (critical) {
    c.Fill(Shape::Star(centre, s * 0.2f, s * 0.09f, 5, 0), Paint::Radial(centre, s * 0.2f, kWhite, core));
  } else {
    c.Fill(Shape::Circle(centre, s * 0.14f), Paint::Radial(centre, s * 0.14f, kWhite, core));
  }
}

}  // namespace

void AddPitchTextures(Generator& g) {
  g.Add("Textures/Pitch/pitch.png", [](AssetWriter& out) {
    constexpr int kSize = 1024;
    const float metresPerPixel = kPitchMetres / kSize;
    Canvas c(kSize, kSize);
    // Stripes of 4 m start at the goal line, so the lines sit on a stripe edge as on a real pitch.
    c.Map([&](Vec2 p, Color) {
      return Grass({p.x, p.y - kBehindGoal / metresPerPixel}, metresPerPixel, 4, kSize);
    });
    DrawPitchLines(c, 1 / metresPerPixel);
    out.Image("Textures/Pitch/pitch.png", "texture", c,
              "48 x 48 m: x from -24 to 24 m, top row 4 m behind the goal line, goal centred on it");
  });
  g.Add("Textures/Pitch/grass.png", [](AssetWriter& out) {
    constexpr int kSize = 512;
    Canvas c(kSize, kSize);
    // Two 4 m stripes per tile (8 m square) so the tile repeats stripe for stripe.
    c.Map([&](Vec2 p, Color) { return Grass(p, 8.0f / kSize, 4, kSize); });
    out.Image("Textures/Pitch/grass.png", "texture", c, "tileable, 8 x 8 m, stripes across");
  });
  g.Add("Textures/Goal/net.png", [](AssetWriter& out) {
    Canvas c(256, 256);
    DrawNet(c);
    out.Image("Textures/Goal/net.png", "texture", c, "tileable with alpha; 8 meshes a tile");
  });
  g.Add("Textures/Goal/marker_normal.png", [](AssetWriter& out) {
    Canvas c(256, 256);
    DrawMarker(c, false);
    out.Image("Textures/Goal/marker_normal.png", "texture", c, "goal marker centre for a normal goal");
  });
  g.Add("Textures/Goal/marker_critical.png", [](AssetWriter& out) {
    Canvas c(256, 256);
    DrawMarker(c, true);
    out.Image("Textures/Goal/marker_critical.png", "texture", c,
              "goal marker centre for a goal in a scoring area");
  });
  g.Add("Textures/Goal/area_overlay.png", [](AssetWriter& out) {
    Canvas c(256, 256);
    const Shape area = Shape::Rect({24, 24}, {232, 232}, 28);
    c.Fill(area.Offset(16), kWhite.WithAlpha(0.35f));
    c.Blur(10);
    c.Fill(area, Paint::Radial({128, 128}, 150, kWhite.WithAlpha(0.35f), kWhite.WithAlpha(0.8f)));
    c.Fill(area.Outline(8), kWhite);
    out.Image("Textures/Goal/area_overlay.png", "texture", c, "white, tinted by the overlay material");
  });
}

}  // namespace assetgen
