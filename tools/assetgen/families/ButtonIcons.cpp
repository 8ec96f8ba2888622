// Round menu buttons with a white glyph: pause, play, restart, home, settings, sound switches.
#include <cmath>
#include <functional>

#include "assetgen/Gloss.h"
#include "assetgen/Motifs.h"
#include "assetgen/families/Families.h"

namespace assetgen {
namespace {

using Glyph = std::function<Shape(Vec2 centre, float s)>;

// Two bars 0.12s wide with a 0.1s gap, mirrored about the centre. Like the other glyphs here, it
// takes the button's centre and the canvas side `s`, with y pointing down, and returns only a
// shape; DrawRoundButton adds shadow and colour. Lengths must stay fractions of `s` for the glyph
// to scale.
Shape Pause(Vec2 c, float s) {
  return Shape::Rect(c + Vec2{-0.17f, -0.19f} * s, c + Vec2{-0.05f, 0.19f} * s, s * 0.03f)
      .Union(Shape::Rect(c + Vec2{0.05f, -0.19f} * s, c + Vec2{0.17f, 0.19f} * s, s * 0.03f));
}

// The triangle runs from -0.11s to 0.19s, which puts its centroid at about -0.01s, close to the
// centre. Centring its box instead would make it look shifted to the left.
Shape Play(Vec2 c, float s) {
  return Shape::Polygon({c + Vec2{-0.11f, -0.17f} * s, c + Vec2{0.19f, 0} * s, c + Vec2{-0.11f, 0.17f} * s})
      .Offset(s * 0.03f);
}

Shape Restart(Vec2 c, float s) {
  const float r = s * 0.16f;
  const float end = kPi * 1.5f;  // the top, where the arrow head turns clockwise
  // With y down, angles grow clockwise on screen: the arc goes from the upper right (-36 degrees)
  // round the bottom and left to the top (270 degrees). The 54 degrees left open make room for the
  // arrow head.
  const Shape arc = Shape::Arc(c, r, s * 0.07f, -kPi / 5, end);
  const Vec2 at = c + Polar(r, end);
  const Vec2 along{1, 0};
  const Vec2 out{0, -1};
  const Shape head = Shape::Polygon({at + along * (s * 0.13f), at + out * (s * 0.11f) - along * (s * 0.01f),
                                     at - out * (s * 0.11f) - along * (s * 0.01f)});
  return arc.Union(head.Offset(s * 0.012f));
}

Shape Home(Vec2 c, float s) {
  const Shape roof =
      Shape::Polygon({c + Vec2{0, -0.23f} * s, c + Vec2{0.24f, 0} * s, c + Vec2{-0.24f, 0} * s})
          .Offset(s * 0.02f);
  const Shape walls = Shape::Rect(c + Vec2{-0.16f, -0.04f} * s, c + Vec2{0.16f, 0.2f} * s, s * 0.02f);
  // The door reaches 0.22s, past the walls' foot at 0.2s, so the cut is open at the bottom and its
  // rounded lower corners fall outside the house.
  const Shape door = Shape::Rect(c + Vec2{-0.05f, 0.06f} * s, c + Vec2{0.05f, 0.22f} * s, s * 0.02f);
  return roof.Union(walls).Subtract(door);
}

Shape Gear(Vec2 c, float s) {
  Shape gear = Shape::Circle(c, s * 0.16f);
  for (int i = 0; i < 8; ++i) {
    const float a = 2 * kPi * static_cast<float>(i) / 8;
    gear = gear.Union(
        Shape::Rect(c + Vec2{-0.045f, -0.24f} * s, c + Vec2{0.045f, 0} * s, s * 0.02f).Rotated(c, a));
  }
  // Each tooth is a bar from the centre out to 0.24s, so the hole has to be cut after the last
  // union or the teeth would cover it.
  return gear.Subtract(Shape::Circle(c, s * 0.07f));
}

// Stems and beam are placed from the heads `a` and `b`, so the beam takes its slant from them: the
// right head sits 0.05s higher, and so does that end of the beam.
Shape Note(Vec2 c, float s) {
  const Vec2 a = c + Vec2{-0.12f, 0.13f} * s;
  const Vec2 b = c + Vec2{0.12f, 0.08f} * s;
  return Shape::Ellipse(a, Vec2{0.075f, 0.06f} * s)
      .Union(Shape::Ellipse(b, Vec2{0.075f, 0.06f} * s))
      .Union(Shape::Rect(a + Vec2{0.045f, -0.3f} * s, a + Vec2{0.075f, 0} * s, s * 0.01f))
      .Union(Shape::Rect(b + Vec2{0.045f, -0.3f} * s, b + Vec2{0.075f, 0} * s, s * 0.01f))
      .Union(Shape::Polygon({a + Vec2{0.045f, -0.3f} * s, b + Vec2{0.075f, -0.3f} * s,
                             b + Vec2{0.075f, -0.22f} * s, a + Vec2{0.045f, -0.22f} * s}));
}

Shape Speaker(Vec2 c, float s) {
  return Shape::Polygon({c + Vec2{-0.2f, -0.07f} * s, c + Vec2{-0.1f, -0.07f} * s,
                         c + Vec2{0.02f, -0.18f} * s, c + Vec2{0.02f, 0.18f} * s, c + Vec2{-0.1f, 0.07f} * s,
                         c + Vec2{-0.2f, 0.07f} * s})
      .Offset(s * 0.015f);
}

Shape SpeakerOn(Vec2 c, float s) {
  const Vec2 o = c + Vec2{0.02f, 0} * s;
  return Speaker(c, s)
      .Union(Shape::Arc(o, s * 0.1f, s * 0.045f, -kPi / 4, kPi / 4))
      .Union(Shape::Arc(o, s * 0.19f, s * 0.045f, -kPi / 4, kPi / 4));
}

// The music_off icon uses this twice: grown by 0.03s it cuts a gap in the note, then it is drawn
// at its own width inside that gap. Without the wider cut the white stroke would merge with the
// white note.
Shape Slash(Vec2 c, float s) {
  return Shape::Capsule(c + Vec2{-0.22f, -0.22f} * s, c + Vec2{0.22f, 0.22f} * s, s * 0.04f);
}

Shape Cart(Vec2 c, float s) {
  const Shape basket = Shape::Polygon({c + Vec2{-0.16f, -0.12f} * s, c + Vec2{0.22f, -0.12f} * s,
                                       c + Vec2{0.16f, 0.07f} * s, c + Vec2{-0.11f, 0.07f} * s})
                           .Offset(s * 0.02f);
  const Shape handle =
      Shape::Capsule(c + Vec2{-0.25f, -0.2f} * s, c + Vec2{-0.17f, -0.2f} * s, s * 0.03f)
          .Union(Shape::Capsule(c + Vec2{-0.17f, -0.2f} * s, c + Vec2{-0.1f, 0.12f} * s, s * 0.03f))
          .Union(Shape::Capsule(c + Vec2{-0.1f, 0.12f} * s, c + Vec2{0.17f, 0.12f} * s, s * 0.03f));
  return basket.Union(handle)
      .Union(Shape::Circle(c + Vec2{-0.07f, 0.2f} * s, s * 0.045f))
      .Union(Shape::Circle(c + Vec2{0.14f, 0.2f} * s, s * 0.045f));
}

Shape Info(Vec2 c, float s) {
  return Shape::Circle(c + Vec2{0, -0.15f} * s, s * 0.05f)
      .Union(Shape::Rect(c + Vec2{-0.045f, -0.05f} * s, c + Vec2{0.045f, 0.21f} * s, s * 0.02f));
}

void DrawRoundButton(Canvas& c, float s, Color colour, const Glyph& glyph) {
  const Vec2 centre{s / 2, s / 2};
  // Painted back to front. This larger, lowered disc reaches 0.955s down while the face ends at
  // 0.9s, which leaves a dark lip of about 14 pixels at 256.
  c.Fill(Shape::Circle(centre + Vec2{0, s * 0.035f}, s * 0.42f), colour.Darker(0.55f));
  Gloss::Body(c, Shape::Circle(centre, s * 0.4f), colour,
              {.rim = s * 0.03f, .rimDarken = 0.6f, .shade = 0.2f, .shine = 0.4f});
  const Shape shape = glyph(centre, s);
  c.Fill(shape.Moved({0, s * 0.02f}), colour.Darker(0.55f), 0.8f);
  c.Fill(shape, kWhite);
}

}  // namespace

void AddButtonIcons(Generator& g) {
  const Color blue = Color::Hex(0x2f7de1);
  const Color green = Color::Hex(0x2fbf4a);
  const Color orange = Color::Hex(0xff9a1a);
  const Color grey = Color::Hex(0x8c93a0);
  const struct {
    const char* name;
    Color colour;
    Glyph glyph;
  } icons[] = {
      {"pause", blue, Pause},
      {"play", green, Play},
      {"restart", orange, Restart},
      {"home", blue, Home},
      {"settings", grey, Gear},
      {"music_on", blue, Note},
      {"music_off", grey,
       [](Vec2 c, float s) { return Note(c, s).Subtract(Slash(c, s).Offset(s * 0.03f)).Union(Slash(c, s)); }},
      {"sound_on", blue, SpeakerOn},
      {"sound_off", grey,
       [](Vec2 c, float s) {
         // The speaker moves left to make room for the cross that replaces the sound waves.
         return Speaker(c + Vec2{-0.04f, 0} * s, s)
             .Union(Motifs::Cross(c + Vec2{0.14f, 0} * s, s * 0.36f, s * 0.055f));
       }},
      {"shop", orange, Cart},
      {"info", blue, Info},
  };
  for (const auto& icon : icons) {
    // Copied so that the job can capture them by value; `icons` ends with this function.
    const Color colour = icon.colour;
    const Glyph glyph = icon.glyph;
    AddPicture(g, std::string("UI/Buttons/") + icon.name + ".png", "sprite", 256,
               [colour, glyph](Canvas& c, float s) { DrawRoundButton(c, s, colour, glyph); });
  }
}

}  // namespace assetgen
