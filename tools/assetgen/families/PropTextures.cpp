// Targets, the boxes placed in front of the goal, and particle sprites for the effects.
#include <cmath>

#include "assetgen/Font.h"
#include "assetgen/Motifs.h"
#include "assetgen/Noise.h"
#include "assetgen/families/Families.h"

namespace assetgen {
namespace {

constexpr Color kInk = Color::Hex(0x1b1d26);
// Side in pixels of the box faces and of the target.
constexpr int kBox = 256;

// A wooden crate face: planks, a frame and a diagonal brace.
void DrawCrate(Canvas& c, Color wood) {
  const float s = static_cast<float>(c.width());
  // This overwrites every pixel with opaque wood, so a caller must draw its own marks after
  // DrawCrate, as Tnt and Reset do.
  c.Map([&](Vec2 p, Color) {
    const float plank = std::fmod(p.y, s / 4);
    // Dividing x by 40 but y by 6 stretches the noise sideways, so the grain runs along the
    // planks.
    const float grain = Noise::Fbm(Vec2{p.x / 40, p.y / 6}, 44, 3, 64);
    Color w = wood.Darker(0.2f * grain);
    // A plank is a quarter of the face, 64 px at 256; darkening its first 3 px draws the gap to
    // the plank above.
    if (plank < 3) w = w.Darker(0.4f);
    return w.WithAlpha(1);
  });
  const Shape frame =
      Shape::Rect({0, 0}, {s, s}).Subtract(Shape::Rect({s * 0.12f, s * 0.12f}, {s * 0.88f, s * 0.88f}));
  const Shape brace = Shape::Capsule({s * 0.14f, s * 0.86f}, {s * 0.86f, s * 0.14f}, s * 0.06f);
  const Paint frameWood = Paint::Linear({0, 0}, {s, s}, wood.Lighter(0.12f), wood.Darker(0.1f));
  // Each part gets a copy grown by 3 px beneath it as a dark edge. The brace goes before the
  // frame, so the frame covers the ends of the brace.
  c.Fill(brace.Offset(3), kInk.WithAlpha(0.5f));
  c.Fill(brace, frameWood);
  c.Fill(frame.Offset(3), kInk.WithAlpha(0.5f));
  c.Fill(frame, frameWood);
  // 0.06 is half the frame's width of 0.12, which centres the nails in its corners.
  for (Vec2 nail : {Vec2{0.06f, 0.06f}, Vec2{0.94f, 0.06f}, Vec2{0.06f, 0.94f}, Vec2{0.94f, 0.94f}}) {
    c.Fill(Shape::Circle(nail * s, s * 0.02f), Color::Hex(0x5a5f6a));
  }
}

Canvas Tnt() {
  Canvas c(kBox, kBox);
  DrawCrate(c, Color::Hex(0xc8322a));
  const float s = kBox;
  c.Fill(Shape::Rect({s * 0.18f, s * 0.36f}, {s * 0.82f, s * 0.64f}, s * 0.04f), Color::Hex(0xf4efe0));
  // Without a bold font the face keeps its blank label and is still returned.
  if (const Font* font = Font::Bold()) {
    font->DrawCentred(c, "TNT", {s / 2, s / 2},
                      {.size = s * 0.3f, .color = Color::Hex(0xc8322a), .tracking = s * 0.02f});
  }
  return c;
}

Canvas Reward() {
  Canvas c(kBox, kBox);
  const float s = kBox;
  c.Map([&](Vec2 p, Color) {
    // The mix runs diagonally, from 0 at the top left corner to 1 at the bottom right.
    return Color::Mix(Color::Hex(0xffd54a), Color::Hex(0xf2a81a), (p.x + p.y) / (2 * s)).WithAlpha(1);
  });
  // A ribbon cross with a star where it ties.
  c.Fill(Shape::Rect({s * 0.42f, 0}, {s * 0.58f, s}), Color::Hex(0xe8283a));
  c.Fill(Shape::Rect({0, s * 0.42f}, {s, s * 0.58f}), Color::Hex(0xe8283a));
  c.Fill(Shape::Rect({s * 0.44f, 0}, {s * 0.46f, s}), Color::Hex(0xff7a8a));
  c.Fill(Shape::Rect({0, s * 0.44f}, {s, s * 0.46f}), Color::Hex(0xff7a8a));
  // The star follows the ribbons and their highlights because it has to hide the place where they
  // cross.
  Motifs::DrawStar(c, {s / 2, s / 2}, s * 0.16f, Color::Hex(0xfff1b8));
  // The 6 px border is last, so it also closes off the ends of the ribbon.
  c.Fill(Shape::Rect({0, 0}, {s, s}).Subtract(Shape::Rect({6, 6}, {s - 6, s - 6})), Color::Hex(0xb8740a));
  return c;
}

Canvas Reset() {
  Canvas c(kBox, kBox);
  DrawCrate(c, Color::Hex(0x2f7de1));
  const float s = kBox;
  const Vec2 centre{s / 2, s / 2};
  c.Fill(Shape::Circle(centre, s * 0.28f), Color::Hex(0xf4f7ff));
  // The arc covers 1.7 pi, or 306 degrees, clockwise from the upper right round to the top, which
  // leaves a gap of 54 degrees for the arrow head.
  const Shape arc = Shape::Arc(centre, s * 0.17f, s * 0.06f, -kPi / 5, kPi * 1.5f);
  const Vec2 at = centre + Polar(s * 0.17f, kPi * 1.5f);
  // At the top of the circle clockwise motion points right, so the tip lies at +x. The base sits
  // 0.01 s behind the arc's end, so the two overlap and join without a seam.
  const Shape head = Shape::Polygon(
      {at + Vec2{s * 0.1f, 0}, at + Vec2{-s * 0.01f, -s * 0.085f}, at + Vec2{-s * 0.01f, s * 0.085f}});
  c.Fill(arc.Union(head), Color::Hex(0x2f7de1));
  return c;
}

Canvas Crystal() {
  Canvas c(kBox, kBox);
  const float s = kBox;
  // Ice-blue glass: translucent, with bright facet lines.
  c.Map([&](Vec2 p, Color) {
    const float t = Noise::Fbm(p / 48.0f, 45, 3, 5);
    // Unlike the other box faces, this one keeps the mixed alpha of 0.55 to 0.75, which makes the
    // glass translucent.
    return Color::Mix(Color::Hex(0x9be8ff, 0.55f), Color::Hex(0xe6fbff, 0.75f), t);
  });
  for (auto [a, b] : {std::pair{Vec2{0, 0.3f}, Vec2{0.55f, 1}}, std::pair{Vec2{0.25f, 0}, Vec2{1, 0.8f}},
                      std::pair{Vec2{0, 0.75f}, Vec2{0.4f, 0}}, std::pair{Vec2{0.6f, 1}, Vec2{1, 0.35f}}}) {
    c.Fill(Shape::Capsule(a * s, b * s, 2.5f), kWhite.WithAlpha(0.85f));
  }
  // Painted after the facet lines, so the 10 px frame covers their ends at the edges.
  c.Fill(Shape::Rect({0, 0}, {s, s}).Subtract(Shape::Rect({10, 10}, {s - 10, s - 10})),
         Color::Hex(0xf4fdff, 0.95f));
  return c;
}

Canvas Diana() {
  Canvas c(kBox, kBox);
  const float s = kBox;
  Motifs::DrawTarget(c, {s / 2, s / 2}, s * 0.47f);
  return c;
}

// Sprites are 128 px squares centred on (64, 64). A kind that matches no name falls through to the
// glow ring, and that is how "ring" is drawn.
Canvas Particle(const char* kind) {
  Canvas c(128, 128);
  const Vec2 centre{64, 64};
  // Copied to a string so that the comparisons below look at the text and not at pointers.
  const std::string k = kind;
  if (k == "spark") {
    c.Fill(
        Shape::Circle(centre, 64),
        Paint::Radial(centre, 64, {{0, kWhite}, {0.2f, kWhite.WithAlpha(0.8f)}, {1, kWhite.WithAlpha(0)}}));
    c.Fill(Shape::Star(centre, 60, 6, 4, 0), kWhite.WithAlpha(0.9f));
  } else if (k == "smoke") {
    c.Map([&](Vec2 p, Color) {
      const float d = Length(p - centre) / 64;
      const float puff = Noise::Fbm(p / 24.0f, 46, 4);
      // Only alpha varies. The 1.4 factor holds the middle at full strength out to about 18 px (d
      // = 0.286), then fades it to nothing at 64 px. At d = 0.5 with puff 0.5, alpha is 0.7 *
      // 0.675 * 0.8, about 0.38.
      return kWhite.WithAlpha(Clamp01((1 - d) * 1.4f) * (0.35f + 0.65f * puff) * 0.8f);
    });
  } else if (k == "flame") {
    const Shape tongue =
        Shape::Circle({64, 82}, 36).Union(Shape::Polygon({{30, 76}, {64, 4}, {98, 76}})).Offset(-4).Offset(4);
    c.Fill(tongue,
           Paint::Linear(
               {64, 120}, {64, 10},
               {{0, Color::Hex(0xfff3a0)}, {0.45f, Color::Hex(0xff9a1a)}, {1, Color::Hex(0xe8283a, 0)}}));
    // The blur must come after the fill, as it softens what is already on the canvas.
    c.Blur(3);
  } else if (k == "snowflake") {
    for (int i = 0; i < 6; ++i) {
      const float a = kPi / 3 * static_cast<float>(i);
      const Vec2 dir = Polar(1, a);
      // An arm with its round cap ends 56 px from the centre, which leaves room for the blur
      // inside the 64 px half width.
      Shape arm = Shape::Capsule(centre, centre + dir * 52, 4);
      for (float t : {0.45f, 0.72f}) {
        // Side twigs branch off at about 23 and 37 px, in pairs angled 0.8 radians to either side
        // of the arm.
        const Vec2 at = centre + dir * (52 * t);
        arm = arm.Union(Shape::Capsule(at, at + Polar(16, a + 0.8f), 3))
                  .Union(Shape::Capsule(at, at + Polar(16, a - 0.8f), 3));
      }
      c.Fill(arm, kWhite);
    }
    c.Blur(0.8f);
  } else {  // glow ring
    // Transparent out to 55 percent of the radius, brightest at 78 percent and clear again at the
    // rim.
    c.Fill(
        Shape::Circle(centre, 64),
        Paint::Radial(centre, 64, {{0.55f, kWhite.WithAlpha(0)}, {0.78f, kWhite}, {1, kWhite.WithAlpha(0)}}));
  }
  return c;
}

}  // namespace

void AddPropTextures(Generator& g) {
  // `make` is a plain function pointer, so an entry can be a named function or a lambda without
  // captures, as for wood.
  const struct {
    const char* path;
    Canvas (*make)();
    const char* note;
  } props[] = {{"Textures/Targets/diana.png", Diana, "target face with alpha"},
               {"Textures/Boxes/tnt.png", Tnt, "box face"},
               {"Textures/Boxes/reward.png", Reward, "box face"},
               {"Textures/Boxes/reset.png", Reset, "box face"},
               {"Textures/Boxes/crystal.png", Crystal, "box face with alpha"},
               {"Textures/Boxes/wood.png",
                [] {
                  Canvas c(kBox, kBox);
                  DrawCrate(c, Color::Hex(0xb07a45));
                  return c;
                },
                "box face"}};
  for (const auto& prop : props) {
    const std::string path = prop.path;
    const auto make = prop.make;
    const std::string note = prop.note;
    // The callback holds copies because the table is local, and the canvas is painted only when
    // the callback runs.
    g.Add(path, [path, make, note](AssetWriter& out) { out.Image(path, "texture", make(), note); });
  }
  for (const char* kind : {"spark", "smoke", "flame", "snowflake", "ring"}) {
    const std::string path = std::string("Textures/Effects/") + kind + ".png";
    // `kind` points to a string literal, which lives as long as the program, so capturing the bare
    // pointer is enough.
    g.Add(path, [path, kind](AssetWriter& out) {
      out.Image(path, "texture", Particle(kind), "particle sprite, white where it is tinted");
    });
  }
}

}  // namespace assetgen
