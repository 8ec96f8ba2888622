// The pictures of the equipment in the shop, the roulettes and the pop-ups, one per design of
// the wardrobe, under "Icons/<kind>/<name>".
#include <algorithm>
#include <cmath>

#include "assetgen/BallPattern.h"
#include "assetgen/Gloss.h"
#include "assetgen/Motifs.h"
#include "assetgen/SphereArt.h"
#include "assetgen/Wardrobe.h"
#include "assetgen/families/Families.h"

namespace assetgen {
namespace {

constexpr Color kInk = Color::Hex(0x1b1d26);

// The points come in by value, so the caller's list is untouched. Outlines are written as
// fractions of the icon side: (0.5, 0.22) becomes (128, 56.3) at 256.
std::vector<Vec2> Scaled(std::vector<Vec2> pts, float s) {
  for (Vec2& p : pts) p = p * s;
  return pts;
}

// Paints a filled silhouette with an outline, a cloth paint, a lower shade and a highlight.
void DrawCloth(Canvas& c, const Shape& shape, const Paint& cloth, float s) {
  // Painting the grown ink shape first leaves only a ring of 0.025 s visible, about 6 pixels at
  // 256. The cloth must follow it.
  c.Fill(shape.Offset(s * 0.025f), kInk);
  c.Fill(shape, cloth);
  const Box& b = shape.bounds();
  // Subtracting a copy moved up by 8% of the height leaves a strip along the lower edges. A shirt
  // 0.75 s tall gets a shade 0.06 s deep, about 15 pixels at 256.
  c.Fill(shape.Subtract(shape.Moved({0, -(b.max.y - b.min.y) * 0.08f})), kInk, 0.18f);
  Gloss::Shine(c, shape, 0.25f);
}

void DrawShirt(Canvas& c, float s, const Wardrobe::Shirt& shirt) {
  // The two offsets cancel along the straight edges, so the numbers in the table still give the
  // shirt's real extent. The cloth mapping below relies on them: torso from 0.26 to 0.74 across,
  // and 0.13 to 0.88 down.
  const Shape body = Shape::Polygon(Scaled({{0.38f, 0.13f},
                                            {0.5f, 0.22f},
                                            {0.62f, 0.13f},
                                            {0.8f, 0.19f},
                                            {0.95f, 0.38f},
                                            {0.83f, 0.48f},
                                            {0.74f, 0.41f},
                                            {0.74f, 0.88f},
                                            {0.26f, 0.88f},
                                            {0.26f, 0.41f},
                                            {0.17f, 0.48f},
                                            {0.05f, 0.38f},
                                            {0.2f, 0.19f}},
                                           s))
                         .Offset(-s * 0.015f)
                         .Offset(s * 0.015f);
  // One canvas pixel measured in cloth units, where the torso width of 0.48 s counts as 1. At 256
  // it is about 0.008.
  const float pixel = 1 / (0.48f * s);
  // The paint refers to the caller's shirt instead of copying it, so it must not be kept beyond
  // this call.
  DrawCloth(c, body, Paint([&shirt, s, pixel](Vec2 p) {
              // Only the torso spans u from 0 to 1, and the clamp gives the sleeves the colour of
              // the nearest side. At x = 0.1 the raw value is -0.33, which becomes 0.
              const float u = std::clamp((p.x / s - 0.26f) / 0.48f, 0.0f, 1.0f);
              return Wardrobe::ShirtCloth(shirt, u, (p.y / s - 0.13f) / 0.75f, pixel);
            }),
            s);
  // Cuffs and a V collar in the trim colour.
  const Shape cuffs = Shape::Capsule(Vec2{0.06f, 0.37f} * s, Vec2{0.17f, 0.46f} * s, s * 0.018f)
                          .Union(Shape::Capsule(Vec2{0.94f, 0.37f} * s, Vec2{0.83f, 0.46f} * s, s * 0.018f));
  c.Fill(cuffs, shirt.trim);
  // The two strokes meet at (0.5, 0.235), just below the neckline's lowest point at 0.22, and so
  // cover the edge of the V.
  const Shape collar = Shape::Capsule(Vec2{0.39f, 0.14f} * s, Vec2{0.5f, 0.235f} * s, s * 0.02f)
                           .Union(Shape::Capsule(Vec2{0.61f, 0.14f} * s, Vec2{0.5f, 0.235f} * s, s * 0.02f));
  c.Fill(collar, shirt.trim);
  // A small crest on the chest.
  const Vec2 crest = Vec2{0.62f, 0.33f} * s;
  c.Fill(Shape::Circle(crest, s * 0.045f), shirt.trim);
  // The star takes the main colour because it lies on a disc of the trim colour. Its radius of
  // 0.03 keeps it inside the disc's 0.045.
  c.Fill(Shape::Star(crest, s * 0.03f, s * 0.013f, 5, 0), shirt.main);
}

void DrawShorts(Canvas& c, float s, const Wardrobe::Shorts& shorts) {
  const Shape body = Shape::Polygon(Scaled({{0.24f, 0.24f},
                                            {0.76f, 0.24f},
                                            {0.85f, 0.78f},
                                            {0.55f, 0.8f},
                                            {0.5f, 0.52f},
                                            {0.45f, 0.8f},
                                            {0.15f, 0.78f}},
                                           s))
                         .Offset(-s * 0.015f)
                         .Offset(s * 0.015f);
  // The gradient ends at 0.24 and 0.8, the top and bottom of the outline, so the full change of
  // tone falls on the cloth.
  DrawCloth(c, body,
            Paint::Linear({0, 0.24f * s}, {0, 0.8f * s}, shorts.main.Lighter(0.1f), shorts.main.Darker(0.1f)),
            s);
  // The waistband goes over the finished cloth and is 0.01 wider on each side, so it hides the top
  // edge.
  const Shape band = Shape::Rect(Vec2{0.23f, 0.22f} * s, Vec2{0.77f, 0.31f} * s, s * 0.02f);
  c.Fill(band.Offset(s * 0.012f), kInk);
  c.Fill(band, shorts.main.Darker(0.25f));
  // The sign mirrors the stripe about x = 0.5. The right one runs from 0.755 to 0.83, the left one
  // from 0.245 to 0.17, following the flare of the legs.
  for (float side : {-1.0f, 1.0f}) {
    const Vec2 top{0.5f + side * 0.255f, 0.32f};
    const Vec2 bottom{0.5f + side * 0.33f, 0.77f};
    // Cutting the stripe to the body keeps its round ends and thickness off the ink outline.
    c.Fill(Shape::Capsule(top * s, bottom * s, s * 0.018f).Intersect(body), shorts.stripe);
  }
  c.Fill(Shape::Capsule(Vec2{0.48f, 0.31f} * s, Vec2{0.46f, 0.4f} * s, s * 0.006f), kWhite, 0.9f);
  c.Fill(Shape::Capsule(Vec2{0.52f, 0.31f} * s, Vec2{0.54f, 0.4f} * s, s * 0.006f), kWhite, 0.9f);
}

void DrawBoot(Canvas& c, float s, const Wardrobe::Boot& boot) {
  const Shape upper = Shape::Polygon(Scaled({{0.17f, 0.3f},
                                             {0.4f, 0.27f},
                                             {0.5f, 0.42f},
                                             {0.76f, 0.5f},
                                             {0.9f, 0.58f},
                                             {0.94f, 0.67f},
                                             {0.9f, 0.73f},
                                             {0.16f, 0.73f},
                                             {0.11f, 0.58f},
                                             {0.13f, 0.4f}},
                                            s))
                          .Offset(-s * 0.03f)
                          .Offset(s * 0.03f);
  const float pixel = 1 / (0.8f * s);
  DrawCloth(c, upper, Paint([&boot, s, pixel](Vec2 p) {
              // The box from (0.11, 0.27) to (0.94, 0.73) holds the whole outline, so u and v stay
              // within 0 to 1 without a clamp. The toe tip at (0.94, 0.67) gives u = 1 and v =
              // 0.87.
              return Wardrobe::BootUpper(boot, (p.x / s - 0.11f) / 0.83f, (p.y / s - 0.27f) / 0.46f, pixel);
            }),
            s);
  // Sole and studs.
  const Shape sole = Shape::Rect(Vec2{0.13f, 0.7f} * s, Vec2{0.93f, 0.77f} * s, s * 0.03f);
  c.Fill(sole.Offset(s * 0.02f), kInk);
  c.Fill(sole, boot.sole);
  // The wider step from 0.32 to 0.58 leaves the arch free. Each stud overlaps the sole by 0.01,
  // and its ink is painted over the sole to draw a line between the two.
  for (float x : {0.2f, 0.32f, 0.58f, 0.72f, 0.85f}) {
    const Shape stud = Shape::Rect(Vec2{x - 0.025f, 0.76f} * s, Vec2{x + 0.025f, 0.83f} * s, s * 0.015f);
    c.Fill(stud.Offset(s * 0.015f), kInk);
    c.Fill(stud, boot.sole.Darker(0.2f));
  }
  // Laces across the instep.
  for (int i = 0; i < 4; ++i) {
    // t takes the values 0, 1/3, 2/3 and 1, which moves the lace centres from (0.47, 0.42) to
    // (0.69, 0.50) down the instep.
    const float t = static_cast<float>(i) / 3;
    const Vec2 centre = Vec2{0.47f + 0.22f * t, 0.42f + 0.08f * t} * s;
    c.Fill(Shape::Capsule(centre - Vec2{0.03f, -0.04f} * s, centre + Vec2{0.03f, -0.04f} * s, s * 0.014f),
           kWhite);
  }
  // The collar opening.
  c.Fill(Shape::Ellipse(Vec2{0.29f, 0.295f} * s, Vec2{0.11f, 0.025f} * s), kInk.WithAlpha(0.85f));
}

void DrawHat(Canvas& c, float s, const Wardrobe::Hat& hat) {
  using Kind = Wardrobe::Hat::Kind;
  // All hat parts are placed relative to this point, so moving it moves the whole hat. Negative y
  // offsets go up.
  const Vec2 centre{s / 2, s * 0.55f};
  const Paint main =
      Paint::Linear({0, s * 0.2f}, {0, s * 0.8f}, hat.main.Lighter(0.2f), hat.main.Darker(0.15f));
  switch (hat.kind) {
    case Kind::kCap: {
      // The brim is painted before the dome, which then covers its back part. The shift of 0.12 to
      // the right makes it stick out on one side, reaching x = 0.98.
      const Shape brim = Shape::Ellipse(centre + Vec2{0.12f, 0.1f} * s, Vec2{0.36f, 0.08f} * s);
      DrawCloth(c, brim, hat.second.Darker(0.1f), s);
      // The rectangle cuts the circle 0.1 below the centre, giving the dome a flat base at y =
      // 0.65.
      const Shape dome =
          Shape::Circle(centre, s * 0.3f)
              .Intersect(Shape::Rect(centre - Vec2{0.4f, 0.4f} * s, centre + Vec2{0.4f, 0.1f} * s));
      DrawCloth(c, dome, main, s);
      c.Fill(Shape::Circle(centre - Vec2{0, 0.3f} * s, s * 0.035f), hat.second);
      c.Fill(Shape::Circle(centre + Vec2{0.02f, -0.1f} * s, s * 0.07f), hat.second);
      c.Fill(Shape::Star(centre + Vec2{0.02f, -0.1f} * s, s * 0.05f, s * 0.022f, 5, 0), hat.main);
      break;
    }
    case Kind::kBeanie: {
      const Shape dome =
          Shape::Ellipse(centre + Vec2{0, -0.02f} * s, Vec2{0.28f, 0.3f} * s)
              .Intersect(Shape::Rect(centre - Vec2{0.4f, 0.4f} * s, centre + Vec2{0.4f, 0.1f} * s));
      // The bobble is painted before the dome so that the dome hides its lower part and it seems
      // sewn on.
      c.Fill(Shape::Circle(centre - Vec2{0, 0.33f} * s, s * 0.085f).Offset(s * 0.02f), kInk);
      c.Fill(Shape::Circle(centre - Vec2{0, 0.33f} * s, s * 0.085f), hat.second);
      DrawCloth(c, dome, main, s);
      // The cuff runs from y = 0.57 to 0.72 and so hides the dome's cut edge at 0.65. It has to
      // come after the dome.
      const Shape cuff =
          Shape::Rect(centre + Vec2{-0.31f, 0.02f} * s, centre + Vec2{0.31f, 0.17f} * s, s * 0.05f);
      DrawCloth(c, cuff, hat.second, s);
      // Nine ribs, 0.06 apart, run from -0.24 to 0.24 and stay inside the cuff, which reaches 0.31
      // on each side.
      for (int i = 0; i < 9; ++i) {
        const float x = -0.24f + 0.06f * static_cast<float>(i);
        c.Fill(Shape::Capsule(centre + Vec2{x, 0.05f} * s, centre + Vec2{x, 0.14f} * s, s * 0.008f),
               hat.second.Darker(0.2f));
      }
      break;
    }
    case Kind::kBucket: {
      const Shape brim = Shape::Ellipse(centre + Vec2{0, 0.1f} * s, Vec2{0.42f, 0.1f} * s);
      DrawCloth(c, brim, hat.main.Darker(0.1f), s);
      // The crown's base lies on the brim's centre line, so the front half of the brim stays
      // visible below it.
      const Shape crown = Shape::Polygon({centre + Vec2{-0.24f, 0.1f} * s, centre + Vec2{-0.17f, -0.22f} * s,
                                          centre + Vec2{0.17f, -0.22f} * s, centre + Vec2{0.24f, 0.1f} * s})
                              .Offset(s * 0.03f);
      DrawCloth(c, crown, main, s);
      c.Fill(Shape::Rect(centre + Vec2{-0.25f, 0.0f} * s, centre + Vec2{0.25f, 0.07f} * s), hat.second);
      break;
    }
    case Kind::kHeadband: {
      // The hole sits 0.05 higher than the outer ellipse, which makes the band uneven. At the top
      // both edges meet at -0.16, while at the front the band runs from 0.06 to 0.16, leaving room
      // for the star.
      const Shape band = Shape::Ellipse(centre, Vec2{0.36f, 0.16f} * s)
                             .Subtract(Shape::Ellipse(centre - Vec2{0, 0.05f} * s, Vec2{0.33f, 0.11f} * s));
      DrawCloth(c, band, main, s);
      c.Fill(Shape::Ellipse(centre, Vec2{0.36f, 0.16f} * s).Outline(s * 0.025f).Intersect(band), hat.second);
      c.Fill(Shape::Star(centre + Vec2{0, 0.1f} * s, s * 0.04f, s * 0.018f, 5, 0), hat.second);
      break;
    }
    case Kind::kVisor:
    case Kind::kCrown: {
      const Shape crown = Shape::Polygon({centre + Vec2{-0.32f, 0.14f} * s, centre + Vec2{-0.36f, -0.2f} * s,
                                          centre + Vec2{-0.17f, -0.04f} * s, centre + Vec2{0, -0.28f} * s,
                                          centre + Vec2{0.17f, -0.04f} * s, centre + Vec2{0.36f, -0.2f} * s,
                                          centre + Vec2{0.32f, 0.14f} * s})
                              .Offset(s * 0.02f);
      Gloss::Body(c, crown, hat.main, {.rim = s * 0.025f});
      // These are the polygon's three upper points. Change them together, or the beads will leave
      // the tips.
      for (Vec2 tip : {Vec2{-0.36f, -0.2f}, Vec2{0, -0.28f}, Vec2{0.36f, -0.2f}}) {
        Gloss::Body(c, Shape::Circle(centre + tip * s, s * 0.04f), hat.main, {.rim = s * 0.02f, .shade = 0});
      }
      for (float x : {-0.18f, 0.0f, 0.18f}) {
        Gloss::Body(c, Shape::Circle(centre + Vec2{x, 0.05f} * s, s * 0.045f),
                    x == 0 ? hat.second : Color::Hex(0x2f7de1), {.rim = s * 0.015f, .shade = 0});
      }
      break;
    }
  }
}

void DrawFace(Canvas& c, float s, const Wardrobe::Skin& skin) {
  const Vec2 centre{s / 2, s * 0.52f};
  const Shape head = Shape::Ellipse(centre, Vec2{0.3f, 0.34f} * s);
  const Shape ears = Shape::Circle(centre + Vec2{-0.3f, 0.02f} * s, s * 0.06f)
                         .Union(Shape::Circle(centre + Vec2{0.3f, 0.02f} * s, s * 0.06f));
  // Joining head and ears before painting gives them one outline and one gradient, with no line
  // where they meet.
  const Shape face = head.Union(ears);
  c.Fill(face.Offset(s * 0.022f), kInk);
  c.Fill(face, Paint::Radial(centre - Vec2{0.08f, 0.12f} * s, s * 0.45f, skin.tone.Lighter(0.12f),
                             skin.tone.Darker(0.12f)));
  // Hair is the part of a slightly grown head that lies inside a wide ellipse. The ellipse ends
  // 0.08 above the face centre, which sets the hairline in the middle.
  const Shape hair =
      head.Offset(s * 0.02f).Intersect(Shape::Ellipse(centre + Vec2{0, -0.33f} * s, Vec2{0.42f, 0.25f} * s));
  c.Fill(hair, Paint::Linear({0, s * 0.15f}, {0, s * 0.4f}, skin.hair.Lighter(0.15f), skin.hair));
  for (float side : {-1.0f, 1.0f}) {
    const Vec2 eye = centre + Vec2{side * 0.11f, 0.02f} * s;
    c.Fill(Shape::Ellipse(eye, Vec2{0.05f, 0.06f} * s), kWhite);
    // Pupil and glint offsets are not mirrored by side, so both eyes look the same way.
    c.Fill(Shape::Circle(eye + Vec2{0.008f, 0.012f} * s, s * 0.03f), kInk);
    c.Fill(Shape::Circle(eye + Vec2{0.016f, 0.0f} * s, s * 0.009f), kWhite);
    c.Fill(Shape::Capsule(eye + Vec2{-0.045f, -0.09f} * s, eye + Vec2{0.045f, -0.1f} * s, s * 0.014f),
           skin.hair);
    c.Fill(Shape::Circle(centre + Vec2{side * 0.17f, 0.12f} * s, s * 0.045f), Color::Hex(0xff6f6f, 0.25f));
  }
  c.Fill(Shape::Arc(centre + Vec2{0, 0.1f} * s, s * 0.1f, s * 0.028f, kPi * 0.2f, kPi * 0.8f),
         skin.tone.Darker(0.55f));
  // The shine comes last and so lies over hair and features too. It uses the head alone, which
  // leaves the ears without it.
  Gloss::Shine(c, head, 0.18f);
}

// One icon per design of a wardrobe list, named after the design.
template <typename Design>
void AddIcons(Generator& g, const std::string& folder, const std::vector<Design>& designs,
              void (*draw)(Canvas&, float, const Design&)) {
  for (const Design& design : designs) {
    // The job copies the design and the function pointer, so it doesn't depend on the list or the
    // loop variable. The name becomes part of the path, so names within one list should be unique.
    AddPicture(g, "Icons/" + folder + "/" + design.name + ".png", "icon", 256,
               [design, draw](Canvas& c, float s) { draw(c, s, design); });
  }
}

}  // namespace

void AddItemIcons(Generator& g) {
  constexpr int kSize = 256;
  for (const BallPattern& ball : BallPattern::All()) {
    // Only the surface is needed for drawing, so the job copies that and not the whole pattern.
    const BallPattern::Surface surface = ball.surface;
    AddPicture(g, "Icons/Balls/" + ball.name + ".png", "icon", kSize, [surface](Canvas& c, float s) {
      SphereArt::Draw(c, {s / 2, s / 2}, s * 0.4f, surface, {.rim = s * 0.02f});
    });
  }
  // The design type is deduced from both the list and the drawing function, so pairing a list with
  // the wrong function doesn't compile.
  AddIcons(g, "Shirts", Wardrobe::Shirts(), DrawShirt);
  AddIcons(g, "Shorts", Wardrobe::AllShorts(), DrawShorts);
  AddIcons(g, "Boots", Wardrobe::Boots(), DrawBoot);
  AddIcons(g, "Hats", Wardrobe::Hats(), DrawHat);
  AddIcons(g, "Skins", Wardrobe::Skins(), DrawFace);
}

}  // namespace assetgen
