/*
 * Builds the recurring pictures out of signed-distance shapes and paints them in layers, back to
 * front, so the order of the fills decides what stays visible. Nearly every length is a fraction
 * of the size passed in, which keeps the proportions the same at any scale. Simple glossy parts go
 * through Gloss, balls through SphereArt, and larger pictures reuse smaller ones, as the ticket
 * does with the star. Canvas y grows downward, so an angle of -90 degrees points up.
 */
#include "assetgen/Motifs.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "assetgen/BallPattern.h"
#include "assetgen/Font.h"
#include "assetgen/Gloss.h"
#include "assetgen/SphereArt.h"

namespace assetgen {
namespace {

constexpr Color kGold = Color::Hex(0xf7c22e);
constexpr Color kInk = Color::Hex(0x1b1d26);

float Deg(float degrees) {
  return degrees * kPi / 180;
}

// A fan from the centre to 25 points on the rim, joined by straight chords. For the stopwatch's
// 130 degree wedge a chord spans about 5.4 degrees, so its flatness does not show.
Shape Sector(Vec2 centre, float radius, float from, float to) {
  std::vector<Vec2> pts{centre};
  constexpr int kSteps = 24;
  for (int i = 0; i <= kSteps; ++i)
    pts.push_back(centre + Polar(radius, from + (to - from) * static_cast<float>(i) / kSteps));
  return Shape::Polygon(std::move(pts));
}

// Paints `picture` centred on `centre`, turned by `angle`.
void DrawTurned(Canvas& canvas, const Canvas& picture, Vec2 centre, float angle) {
  const Vec2 half{picture.width() / 2.0f, picture.height() / 2.0f};
  // Half the diagonal, so the circle holds the picture at any angle; a 20 by 20 picture needs a
  // reach of about 14.1.
  const float reach = Length(half);
  // Works backwards: a canvas point is turned by `-angle` into the picture and sampled there,
  // which leaves no holes. The paint holds `picture` by reference and must not outlive this call.
  canvas.Fill(Shape::Circle(centre, reach), Paint([&](Vec2 p) {
                const Vec2 local = Rotate(p - centre, -angle) + half;
                // The circle is larger than the picture, so points beyond the picture's edges have
                // to come out transparent.
                if (local.x < 0 || local.y < 0 || local.x >= picture.width() || local.y >= picture.height())
                  return kTransparent;
                return picture.Sample(local.x, local.y);
              }));
}

}  // namespace

Shape Motifs::Heart(Vec2 centre, float size) {
  // The classic heart curve as a distance field: two round lobes meeting a point below.
  const float k = size / 1.25f;
  // In the curve's own units the lower point sits at the origin and the notch between the lobes at
  // (0, 1). With size 125, k is 100: the point lies 55 below the centre and the lobes rise about
  // 55 above it.
  return Shape(
      [centre, k](Vec2 q) {
        // Taking the absolute x folds the left half onto the right, so one half serves for both.
        // The y axis is flipped because the curve is defined with y growing upward.
        Vec2 p{std::abs(q.x - centre.x) / k, (centre.y - q.y) / k + 0.55f};
        auto dot2 = [](Vec2 v) { return Dot(v, v); };
        // Beyond the line x + y = 1 the nearest border is the round lobe, a circle about (0.25,
        // 0.75) with radius sqrt(2)/4.
        if (p.y + p.x > 1.0f) return (std::sqrt(dot2(p - Vec2{0.25f, 0.75f})) - std::sqrt(2.0f) / 4) * k;
        // Elsewhere the nearest border is either the notch or the straight diagonal side,
        // whichever is closer.
        const float d = std::sqrt(
            std::min(dot2(p - Vec2{0, 1}), dot2(p - Vec2{1, 1} * (0.5f * std::max(p.x + p.y, 0.0f)))));
        // Points with x above y lie outside the side and get a positive sign. Multiplying by k
        // returns to canvas units, so that offsets and rims keep their width. At the centre with k
        // = 100 this gives about -39.
        return d * (p.x - p.y > 0 ? 1.0f : -1.0f) * k;
      },
      Box{centre - Vec2{0.65f * k, 0.62f * k}, centre + Vec2{0.65f * k, 0.6f * k}});
}

// Two strokes share the corner `b`, so their round ends form a smooth joint. With size 100 the
// points are (-34, 2), (-10, 26) and (36, -26) from the centre.
Shape Motifs::CheckMark(Vec2 centre, float size, float thickness) {
  const Vec2 a = centre + Vec2{-0.34f, 0.02f} * size;
  const Vec2 b = centre + Vec2{-0.1f, 0.26f} * size;
  const Vec2 c = centre + Vec2{0.36f, -0.26f} * size;
  return Shape::Capsule(a, b, thickness / 2).Union(Shape::Capsule(b, c, thickness / 2));
}

Shape Motifs::Cross(Vec2 centre, float size, float thickness) {
  const float h = size * 0.3f;
  return Shape::Capsule(centre + Vec2{-h, -h}, centre + Vec2{h, h}, thickness / 2)
      .Union(Shape::Capsule(centre + Vec2{h, -h}, centre + Vec2{-h, h}, thickness / 2));
}

// Three puffs over a base whose corner radius is half its height, giving it round ends. The base
// and the outer puffs finish at about 0.22 to 0.23 of the size below the centre, so the underside
// looks flat.
Shape Motifs::Cloud(Vec2 centre, float size) {
  const float s = size;
  return Shape::Circle(centre + Vec2{-0.22f, 0.02f} * s, 0.2f * s)
      .Union(Shape::Circle(centre + Vec2{0.02f, -0.1f} * s, 0.27f * s))
      .Union(Shape::Circle(centre + Vec2{0.26f, 0.04f} * s, 0.19f * s))
      .Union(Shape::Rect(centre + Vec2{-0.4f, 0.0f} * s, centre + Vec2{0.44f, 0.22f} * s, 0.11f * s));
}

void Motifs::DrawHeart(Canvas& canvas, Vec2 centre, float size) {
  Gloss::Body(canvas, Heart(centre, size), Color::Hex(0xff3048), {.rim = size * 0.045f, .shine = 0.6f});
}

void Motifs::DrawBall(Canvas& canvas, Vec2 centre, float radius, const char* design, Color tint) {
  SphereArt::Draw(canvas, centre, radius, BallPattern::Named(design).surface,
                  {.rim = radius * 0.05f, .tint = tint});
}

// The halo starts to fade at 0.7 of its own radius, which is 0.875 of the ball's, so the
// full-strength part is hidden behind the ball.
void Motifs::DrawGoldBall(Canvas& canvas, Vec2 centre, float radius) {
  // A warm halo first, so the gold reads as shining rather than as a yellow ball.
  canvas.Fill(Shape::Circle(centre, radius * 1.25f),
              Paint::Radial(centre, radius * 1.25f,
                            {{0.7f, Color::Hex(0xffe27a, 0.55f)}, {1, Color::Hex(0xffe27a, 0)}}));
  SphereArt::Draw(canvas, centre, radius, BallPattern::Named("gold").surface,
                  {.ambient = 0.45f, .specular = 0.9f, .rim = radius * 0.05f, .metal = 0.7f});
  // The glints come after the ball so that they lie on its surface.
  DrawSparkle(canvas, centre + Vec2{-0.55f, -0.55f} * radius, radius * 0.42f);
  DrawSparkle(canvas, centre + Vec2{0.72f, 0.5f} * radius, radius * 0.26f, 0.9f);
}

void Motifs::DrawBanknotes(Canvas& canvas, Vec2 centre, float size) {
  const float w = size * 0.8f;
  const float h = size * 0.44f;
  // Listed from back to front; offsets are fractions of `size` and angles are in degrees. A note
  // is finished before the next begins, so the later one covers it properly.
  const struct {
    Vec2 offset;
    float angle;
    Color paper;
  } notes[] = {{{-0.04f, 0.16f}, -16, Color::Hex(0x2f9a45)},
               {{0.03f, 0.04f}, 8, Color::Hex(0x38a84d)},
               {{0, -0.1f}, -4, Color::Hex(0x4cc05c)}};
  for (const auto& note : notes) {
    const Vec2 c = centre + note.offset * size;
    const float a = Deg(note.angle);
    // All parts of a note turn about the same centre by the same angle, which keeps them aligned
    // with the paper.
    auto turned = [&](const Shape& s) { return s.Rotated(c, a); };
    const Shape paper = turned(Shape::Rect(c - Vec2{w / 2, h / 2}, c + Vec2{w / 2, h / 2}, h * 0.12f));
    canvas.Fill(paper.Offset(size * 0.022f), Color::Hex(0x145224));
    // The gradient is not turned with the paper, so the light still comes from the top of the
    // canvas on a tilted note.
    canvas.Fill(paper, Paint::Linear(c - Vec2{0, h / 2}, c + Vec2{0, h / 2}, note.paper.Lighter(0.25f),
                                     note.paper.Darker(0.1f)));
    const Shape frame =
        turned(Shape::Rect(c - Vec2{w / 2, h / 2} * 0.84f, c + Vec2{w / 2, h / 2} * 0.84f, h * 0.08f))
            .Outline(size * 0.012f);
    canvas.Fill(frame, Color::Hex(0xd9f5c9, 0.8f));
    const Shape emblem = turned(Shape::Ellipse(c, {h * 0.42f, h * 0.34f}));
    canvas.Fill(emblem, Color::Hex(0xe6f8d8));
    canvas.Fill(emblem.Outline(size * 0.014f), Color::Hex(0x1e6e31));
    // The emblem carries a dollar sign; without the font, a star stands in for it.
    if (const Font* font = Font::Bold()) {
      // Glyphs are painted into a canvas, not built as a shape, so the sign is set upright in a
      // small picture of its own and then turned into place. Its side is cut to whole pixels: size
      // 100 gives 44.
      Canvas sign(static_cast<int>(h), static_cast<int>(h));
      font->DrawCentred(sign, "$", {h / 2, h / 2}, {.size = h * 0.62f, .color = Color::Hex(0x1e6e31)});
      DrawTurned(canvas, sign, c, a);
    } else {
      canvas.Fill(turned(Shape::Star(c, h * 0.22f, h * 0.1f, 5, 0)), Color::Hex(0x1e6e31));
    }
    for (float sx : {-1.0f, 1.0f}) {
      canvas.Fill(turned(Shape::Circle(c + Vec2{sx * w * 0.34f, 0}, h * 0.1f)), Color::Hex(0xd9f5c9, 0.85f));
    }
    Gloss::Shine(canvas, paper, 0.3f);
  }
}

void Motifs::DrawStar(Canvas& canvas, Vec2 centre, float radius, Color colour) {
  // The star is made smaller by `round` and then grown by the same amount, which rounds the tips
  // without changing its reach. For radius 100 the tips start at 92 and end at 100.
  const float round = radius * 0.08f;
  const Shape star = Shape::Star(centre, radius - round, (radius - round) * 0.5f, 5, 0).Offset(round);
  Gloss::Body(canvas, star, colour, {.rim = radius * 0.09f, .shade = 0.25f, .shine = 0.55f});
}

// `size` is the full width, hence the halves below; the soft glow goes under the sharp star, and
// `opacity` scales both.
void Motifs::DrawSparkle(Canvas& canvas, Vec2 centre, float size, float opacity) {
  canvas.Fill(Shape::Circle(centre, size * 0.5f),
              Paint::Radial(centre, size * 0.5f, kWhite.WithAlpha(0.7f * opacity), kWhite.WithAlpha(0)));
  canvas.Fill(Shape::Star(centre, size * 0.5f, size * 0.08f, 4, 0), kWhite, opacity);
}

void Motifs::DrawTarget(Canvas& canvas, Vec2 centre, float radius) {
  canvas.Fill(Shape::Circle(centre, radius * 1.06f), kInk);
  const Color rings[] = {Color::Hex(0xe53935), kWhite, Color::Hex(0xe53935), kWhite};
  // The discs shrink from 1.0 to 0.4 of the radius in steps of 0.2. Going from large to small
  // leaves a band of each one showing; the other order would bury the inner rings.
  for (int i = 0; i < 4; ++i) {
    const float r = radius * (1.0f - 0.2f * static_cast<float>(i));
    canvas.Fill(Shape::Circle(centre, r), Paint::Linear(centre - Vec2{0, r}, centre + Vec2{0, r},
                                                        rings[i].Lighter(0.1f), rings[i].Darker(0.12f)));
  }
  // The paint's centre is shifted up and to the left of the bull's, so the bright spot looks lit
  // from that side.
  canvas.Fill(Shape::Circle(centre, radius * 0.2f),
              Paint::Radial(centre - Vec2{radius * 0.05f, radius * 0.05f}, radius * 0.22f,
                            Color::Hex(0xfff07a), Color::Hex(0xf2a81a)));
  Gloss::Shine(canvas, Shape::Circle(centre, radius), 0.35f);
}

void Motifs::DrawDart(Canvas& canvas, Vec2 tip, float length, float angle) {
  // `dir` runs from tail to tip and `side` is perpendicular to it, so the dart can be laid out in
  // fractions of its length at any angle.
  const Vec2 dir = Polar(1, angle);
  const Vec2 side{-dir.y, dir.x};
  const Vec2 tail = tip - dir * length;
  // Needle, barrel and shaft overlap by 0.02 of the length, so no gap opens where they meet: the
  // needle ends at 0.3 and the barrel starts at 0.28.
  canvas.Fill(Shape::Capsule(tip - dir * (length * 0.05f), tip - dir * (length * 0.3f), length * 0.022f),
              Color::Hex(0xc9ced8));
  canvas.Fill(Shape::Capsule(tip - dir * (length * 0.28f), tip - dir * (length * 0.62f), length * 0.045f),
              Color::Hex(0x2453c8));
  canvas.Fill(Shape::Capsule(tip - dir * (length * 0.6f), tail + dir * (length * 0.1f), length * 0.018f),
              kInk);
  // The sign mirrors the flight to the other side of the shaft.
  for (float s : {-1.0f, 1.0f}) {
    const Shape flight = Shape::Polygon(
        {tail + dir * (length * 0.32f), tail + side * (s * length * 0.17f), tail + dir * (length * 0.02f)});
    canvas.Fill(flight.Offset(length * 0.012f), kInk);
    canvas.Fill(flight, Color::Hex(0xffc21a));
  }
}

void Motifs::DrawTicket(Canvas& canvas, Vec2 centre, float width, float angle) {
  const float h = width * 0.5f;
  // Parts are laid out as if the ticket were level and then turned about its centre, so the
  // positions below ignore `angle`.
  auto turned = [&](const Shape& s) { return s.Rotated(centre, angle); };
  Shape body = Shape::Rect(centre - Vec2{width / 2, h / 2}, centre + Vec2{width / 2, h / 2}, h * 0.14f);
  // The notches are cut before the turn, while the short edges are still vertical.
  for (float sx : {-1.0f, 1.0f})
    body = body.Subtract(Shape::Circle(centre + Vec2{sx * width / 2, 0}, h * 0.17f));
  body = turned(body);
  Gloss::Body(canvas, body, Color::Hex(0xff9f1c), {.rim = width * 0.03f, .shade = 0.2f, .shine = 0.35f});
  const float stub = centre.x - width * 0.2f;
  // Six dots make the perforation, evenly spaced from 0.38 of the height above the centre to 0.38
  // below; with a height of 100 they are 15.2 apart.
  for (int i = 0; i < 6; ++i) {
    const float y = centre.y - h * 0.38f + h * 0.76f * static_cast<float>(i) / 5;
    canvas.Fill(turned(Shape::Circle({stub, y}, width * 0.016f)), Color::Hex(0x8a4a06));
  }
  // DrawStar takes a position rather than a shape to turn, so the offset is rotated by hand. The
  // star itself stays upright.
  DrawStar(canvas, centre + Rotate({-width * 0.34f, 0}, angle), h * 0.24f, Color::Hex(0xfff1b8));
  for (int i = 0; i < 3; ++i) {
    const float y = centre.y - h * 0.2f + h * 0.2f * static_cast<float>(i);
    // The middle line reaches further right than its neighbours, which makes the strokes look like
    // text.
    const float len = i == 1 ? 0.36f : 0.28f;
    canvas.Fill(
        turned(Shape::Capsule({centre.x - width * 0.1f, y}, {centre.x + width * len, y}, width * 0.022f)),
        Color::Hex(0xfff1d6, 0.9f));
  }
}

void Motifs::DrawStopwatch(Canvas& canvas, Vec2 centre, float radius, Color body) {
  const Vec2 top = centre - Vec2{0, radius};
  // Crown and side button sit behind the case.
  Gloss::Body(canvas,
              Shape::Rect(top + Vec2{-radius * 0.16f, -radius * 0.36f},
                          top + Vec2{radius * 0.16f, radius * 0.1f}, radius * 0.06f),
              body.Darker(0.1f), {.rim = radius * 0.07f, .shade = 0, .shine = 0.3f});
  Gloss::Body(canvas,
              Shape::Rect(top + Vec2{-radius * 0.3f, -radius * 0.5f},
                          top + Vec2{radius * 0.3f, -radius * 0.3f}, radius * 0.08f),
              body, {.rim = radius * 0.07f, .shade = 0, .shine = 0.3f});
  // At -45 degrees the button sits at the upper right, and the case painted next hides its inner
  // part.
  const Vec2 side = centre + Polar(radius * 1.02f, Deg(-45));
  Gloss::Body(canvas,
              Shape::Rect(side - Vec2{radius * 0.12f, radius * 0.1f},
                          side + Vec2{radius * 0.12f, radius * 0.1f}, radius * 0.05f)
                  .Rotated(side, Deg(45)),
              body.Darker(0.1f), {.rim = radius * 0.07f, .shade = 0, .shine = 0});
  // The case gets no highlight because the face receives its own at the end.
  Gloss::Body(canvas, Shape::Circle(centre, radius), body,
              {.rim = radius * 0.08f, .shade = 0.3f, .shine = 0});
  const float face = radius * 0.76f;
  canvas.Fill(Shape::Circle(centre, face),
              Paint::Radial(centre - Vec2{0, face * 0.3f}, face * 1.3f, kWhite, Color::Hex(0xd9dde6)));
  // The tinted wedge runs from twelve o'clock to the hand; its 40 degrees must match the angle of
  // the hand drawn below.
  canvas.Fill(Sector(centre, face * 0.92f, Deg(-90), Deg(40)), body.WithAlpha(0.3f));
  for (int i = 0; i < 12; ++i) {
    const Vec2 dir = Polar(1, Deg(-90 + 30.0f * static_cast<float>(i)));
    // Every third tick starts nearer the centre and is thicker, marking 12, 3, 6 and 9.
    const float inner = i % 3 == 0 ? 0.7f : 0.8f;
    canvas.Fill(Shape::Capsule(centre + dir * (face * inner), centre + dir * (face * 0.88f),
                               radius * (i % 3 == 0 ? 0.045f : 0.028f)),
                kInk);
  }
  canvas.Fill(Shape::Capsule(centre, centre + Polar(face * 0.72f, Deg(40)), radius * 0.05f), kInk);
  // The hub covers the inner end of the hand.
  canvas.Fill(Shape::Circle(centre, radius * 0.1f), body.Darker(0.3f));
  Gloss::Shine(canvas, Shape::Circle(centre, face), 0.45f);
}

void Motifs::DrawGoal(Canvas& canvas, Box frame, Box zone) {
  const float w = frame.max.x - frame.min.x;
  const float h = frame.max.y - frame.min.y;
  const float post = w * 0.045f;
  // The mouth excludes both posts and the crossbar but reaches the bottom of the frame, as there
  // is no bar along the ground.
  const Box mouth{{frame.min.x + post, frame.min.y + post}, {frame.max.x - post, frame.max.y}};
  canvas.Fill(Shape::Rect(mouth.min, mouth.max), Color::Hex(0x1c4d2a, 0.55f));
  if (zone.max.x > zone.min.x) {
    const Vec2 mw = mouth.max - mouth.min;
    // Scales the zone from 0..1 units into the mouth: for a mouth 200 wide starting at x = 10, a
    // zone from 0.5 to 1 covers 110 to 210.
    const Vec2 zmin = mouth.min + Vec2{zone.min.x * mw.x, zone.min.y * mw.y};
    const Vec2 zmax = mouth.min + Vec2{zone.max.x * mw.x, zone.max.y * mw.y};
    const Shape lit = Shape::Rect(zmin, zmax, w * 0.02f);
    canvas.Fill(lit.Offset(w * 0.03f), Color::Hex(0xffe14d, 0.35f));
    canvas.Fill(lit, Paint::Linear(zmin, {zmin.x, zmax.y}, Color::Hex(0xfff3a0), Color::Hex(0xffb300)));
  }
  // The net: a diagonal mesh drawn over everything inside the mouth.
  const Shape inside = Shape::Rect(mouth.min, mouth.max);
  const float cell = w * 0.085f;
  // The strands lean sideways by `h`, so starting that far to the left fills the corners too.
  // Whatever falls outside the mouth is clipped away.
  for (float x = mouth.min.x - h; x < mouth.max.x + h; x += cell) {
    canvas.Fill(Shape::Capsule({x, mouth.min.y}, {x + h, mouth.max.y}, w * 0.005f).Intersect(inside),
                kWhite.WithAlpha(0.6f));
    canvas.Fill(Shape::Capsule({x + h, mouth.min.y}, {x, mouth.max.y}, w * 0.005f).Intersect(inside),
                kWhite.WithAlpha(0.6f));
  }
  // The frame comes after the net so that it covers the ends of the strands.
  const Shape posts = Shape::Rect(frame.min, {frame.min.x + post, frame.max.y}, post * 0.4f)
                          .Union(Shape::Rect({frame.max.x - post, frame.min.y}, frame.max, post * 0.4f))
                          .Union(Shape::Rect(frame.min, {frame.max.x, frame.min.y + post}, post * 0.4f));
  canvas.Fill(posts.Offset(w * 0.018f), kInk);
  canvas.Fill(posts, Paint::Linear(frame.min, {frame.min.x, frame.max.y}, kWhite, Color::Hex(0xd8dce6)));
}

void Motifs::DrawButtonFace(Canvas& canvas, Box box, Color colour) {
  const float h = box.max.y - box.min.y;
  // The larger bottom margin leaves room for the lip. With a height of 100 the face spans 7 to 86,
  // the lip reaches 93 and its border 99, so everything stays inside the box.
  const Shape face =
      Shape::Rect(box.min + Vec2{h, h} * 0.07f, box.max - Vec2{h * 0.07f, h * 0.14f}, h * 0.3f);
  // A darker lip under the face makes the button look raised.
  canvas.Fill(face.Moved({0, h * 0.07f}).Offset(h * 0.06f), colour.Darker(0.6f));
  canvas.Fill(face.Moved({0, h * 0.07f}), colour.Darker(0.3f));
  Gloss::Body(canvas, face, colour, {.rim = h * 0.06f, .rimDarken = 0.6f, .shade = 0.2f, .shine = 0.45f});
}

void Motifs::DrawPlusBadge(Canvas& canvas, Vec2 centre, float radius, Color colour) {
  Gloss::Body(canvas, Shape::Circle(centre, radius), colour,
              {.rim = radius * 0.14f, .shade = 0.2f, .shine = 0.4f});
  // With the rounded ends the plus reaches 0.65 of the radius, well clear of the rim.
  const float arm = radius * 0.5f;
  const Shape plus = Shape::Capsule(centre - Vec2{arm, 0}, centre + Vec2{arm, 0}, radius * 0.15f)
                         .Union(Shape::Capsule(centre - Vec2{0, arm}, centre + Vec2{0, arm}, radius * 0.15f));
  canvas.Fill(plus, kWhite);
}

}  // namespace assetgen
