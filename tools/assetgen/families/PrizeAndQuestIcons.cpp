// Pictures of the roulette's prizes and of the quest kinds, under "Icons/Prizes" and
// "Icons/Quests".
#include <cmath>

#include "assetgen/Gloss.h"
#include "assetgen/Motifs.h"
#include "assetgen/families/Families.h"

namespace assetgen {
namespace {

constexpr Color kInk = Color::Hex(0x1b1d26);

// The hook's sweep runs clockwise from the left, over the top, to the lower right. With y pointing
// down, the whole mark reaches from about 0.435 of `size` above `c` to 0.41 below it.
Shape QuestionMark(Vec2 c, float size) {
  const float r = size * 0.2f;
  const Vec2 top = c - Vec2{0, size * 0.18f};
  // The end angle is written as 2.3 pi, not 0.3 pi, so that it stays greater than the start. The
  // stem begins exactly where the arc ends, and its radius of 0.055 is half the arc's 0.11 width,
  // so the stroke keeps its thickness through the join.
  return Shape::Arc(top, r, size * 0.11f, kPi * 0.95f, kPi * 2.3f)
      .Union(Shape::Capsule(top + Polar(r, kPi * 2.3f), c + Vec2{0, size * 0.14f}, size * 0.055f))
      .Union(Shape::Circle(c + Vec2{0, size * 0.34f}, size * 0.07f));
}

void DrawMystery(Canvas& c, Vec2 centre, float size) {
  const Shape mark = QuestionMark(centre, size);
  // The enlarged dark copy has to go first; the yellow mark then leaves a border of 0.05 of `size`
  // showing, which keeps it readable over a ball or a boot.
  c.Fill(mark.Offset(size * 0.05f), kInk);
  Gloss::Body(c, mark, Color::Hex(0xffc21a), {.rim = 0, .shade = 0, .shine = 0.3f});
}

// Bolt and rain are painted before the cloud, so the cloud covers whatever it overlaps and they
// seem to fall out of it.
void DrawStorm(Canvas& c, float s) {
  const Shape bolt = Shape::Polygon({Vec2{0.52f, 0.5f} * s, Vec2{0.38f, 0.72f} * s, Vec2{0.49f, 0.72f} * s,
                                     Vec2{0.42f, 0.92f} * s, Vec2{0.64f, 0.64f} * s, Vec2{0.53f, 0.64f} * s,
                                     Vec2{0.6f, 0.5f} * s});
  Gloss::Body(c, bolt, Color::Hex(0xffd21a), {.rim = s * 0.02f, .shade = 0, .shine = 0.3f});
  for (float x : {0.26f, 0.74f}) {
    for (int i = 0; i < 2; ++i) {
      // The second drop on each side sits 0.04 further right and 0.1 lower, so the left pair
      // starts at (0.26, 0.6) and (0.3, 0.7) of the icon.
      const Vec2 top = Vec2{x + 0.04f * static_cast<float>(i), 0.6f + 0.1f * static_cast<float>(i)} * s;
      c.Fill(Shape::Capsule(top, top + Vec2{-0.03f, 0.08f} * s, s * 0.014f), Color::Hex(0x6fb6ff));
    }
  }
  Gloss::Body(c, Motifs::Cloud({s / 2, s * 0.4f}, s * 0.8f), Color::Hex(0x6b7385), {.rim = s * 0.025f});
}

void DrawComet(Canvas& c, float s) {
  const Vec2 ball{s * 0.64f, s * 0.4f};
  // Already unit length (0.64 + 0.36 = 1), so multiplying by a distance gives exactly that
  // distance. It points down and to the left, and the tail trails that way.
  const Vec2 dir = Vec2{-0.8f, 0.6f};
  for (int i = 0; i < 3; ++i) {
    // Gives -0.09, 0 and 0.09. The middle tongue is therefore 0.48 s long with radius 0.09 s, and
    // the outer two are 0.39 s long with radius 0.063 s.
    const float spread = (static_cast<float>(i) - 1) * 0.09f;
    const Vec2 side{-dir.y * spread * s, dir.x * spread * s};
    const Shape flame = Shape::Capsule(ball + side, ball + side + dir * (s * (0.48f - std::abs(spread))),
                                       s * (0.09f - std::abs(spread) * 0.3f));
    c.Fill(flame.Offset(s * 0.04f), Color::Hex(0xff5a1a, 0.7f));
    // The gradient is measured from the ball and not from each tongue's own root, so all three
    // change colour at the same distance along the tail.
    c.Fill(flame,
           Paint::Linear(ball, ball + dir * (s * 0.5f), Color::Hex(0xffe14d), Color::Hex(0xff7a1a, 0.3f)));
  }
  // Drawn last to hide the roots of the tongues.
  Motifs::DrawBall(c, ball, s * 0.2f, "classic");
}

// `zone` is given in fractions of the goal, with y counted from the top; it is passed on to
// DrawGoal unchanged.
void DrawQuestGoal(Canvas& c, float s, Box zone) {
  Motifs::DrawGoal(c, {Vec2{0.08f, 0.2f} * s, Vec2{0.92f, 0.78f} * s}, zone);
  // The ground line starts at 0.77, just above the goal's lower edge at 0.78, so it must follow
  // the goal to cover the foot of the posts.
  c.Fill(Shape::Rect(Vec2{0.02f, 0.77f} * s, Vec2{0.98f, 0.8f} * s, s * 0.015f), kWhite.WithAlpha(0.9f));
}

}  // namespace

// Every icon is a 256 px square and places its parts as fractions of `s`, so kSize can change
// without touching the drawings. AddPicture adds the shadow afterwards, so no callback draws one.
void AddPrizeAndQuestIcons(Generator& g) {
  constexpr int kSize = 256;
  AddPicture(g, "Icons/Prizes/lives.png", "icon", kSize, [](Canvas& c, float s) {
    Motifs::DrawHeart(c, {s * 0.34f, s * 0.42f}, s * 0.46f);
    Motifs::DrawHeart(c, {s * 0.66f, s * 0.42f}, s * 0.46f);
    // The larger heart comes last and lower down, so it stands in front of the other two.
    Motifs::DrawHeart(c, {s * 0.5f, s * 0.6f}, s * 0.56f);
  });
  AddPicture(g, "Icons/Prizes/coins.png", "icon", kSize, [](Canvas& c, float s) {
    Motifs::DrawBanknotes(c, {s * 0.5f, s * 0.45f}, s * 0.8f);
    Motifs::DrawBanknotes(c, {s * 0.5f, s * 0.62f}, s * 0.8f);
  });
  AddPicture(g, "Icons/Prizes/hardcoins.png", "icon", kSize, [](Canvas& c, float s) {
    Motifs::DrawGoldBall(c, {s * 0.3f, s * 0.62f}, s * 0.19f);
    Motifs::DrawGoldBall(c, {s * 0.7f, s * 0.62f}, s * 0.19f);
    Motifs::DrawGoldBall(c, {s * 0.5f, s * 0.38f}, s * 0.21f);
  });
  AddPicture(g, "Icons/Prizes/ball.png", "icon", kSize, [](Canvas& c, float s) {
    Motifs::DrawBall(c, {s * 0.45f, s * 0.55f}, s * 0.33f, "striker");
    DrawMystery(c, {s * 0.74f, s * 0.32f}, s * 0.42f);
  });
  AddPicture(g, "Icons/Prizes/boots.png", "icon", kSize, [](Canvas& c, float s) {
    // A plain boot under a question mark: which boots will be won is drawn afterwards.
    const Shape upper = Shape::Polygon({Vec2{0.17f, 0.3f} * s, Vec2{0.4f, 0.27f} * s, Vec2{0.5f, 0.42f} * s,
                                        Vec2{0.76f, 0.5f} * s, Vec2{0.9f, 0.58f} * s, Vec2{0.94f, 0.67f} * s,
                                        Vec2{0.9f, 0.77f} * s, Vec2{0.13f, 0.77f} * s, Vec2{0.11f, 0.58f} * s,
                                        Vec2{0.13f, 0.4f} * s})
                            .Offset(-s * 0.03f)
                            .Offset(s * 0.03f);
    Gloss::Body(c, upper, Color::Hex(0x2f7de1), {.rim = s * 0.025f});
    // The white sole shares its lower edge, 0.77 s, with the upper and covers its bottom 0.07 s.
    c.Fill(Shape::Rect(Vec2{0.13f, 0.7f} * s, Vec2{0.93f, 0.77f} * s, s * 0.03f), kWhite);
    DrawMystery(c, {s * 0.6f, s * 0.32f}, s * 0.42f);
  });
  AddPicture(g, "Icons/Prizes/bad_luck.png", "icon", kSize, DrawStorm);

  AddPicture(g, "Icons/Quests/goals.png", "icon", kSize, [](Canvas& c, float s) {
    DrawQuestGoal(c, s, {});
    Motifs::DrawBall(c, {s * 0.6f, s * 0.56f}, s * 0.16f, "classic");
  });
  AddPicture(g, "Icons/Quests/points.png", "icon", kSize, [](Canvas& c, float s) {
    Motifs::DrawStar(c, {s * 0.46f, s * 0.54f}, s * 0.38f, Color::Hex(0xffc21a));
    Motifs::DrawPlusBadge(c, {s * 0.76f, s * 0.28f}, s * 0.14f, Color::Hex(0x2fbf4a));
  });
  AddPicture(g, "Icons/Quests/bullseye.png", "icon", kSize, [](Canvas& c, float s) {
    Motifs::DrawTarget(c, {s * 0.46f, s * 0.54f}, s * 0.38f);
    Motifs::DrawDart(c, {s * 0.48f, s * 0.52f}, s * 0.52f, 2.35f);
  });
  AddPicture(g, "Icons/Quests/consecutive_goals.png", "icon", kSize, DrawComet);
  AddPicture(g, "Icons/Quests/consecutive_bullseye.png", "icon", kSize, [](Canvas& c, float s) {
    Motifs::DrawTarget(c, {s * 0.46f, s * 0.54f}, s * 0.38f);
    // Each dart is set 0.07 s from the target's centre, opposite to its own angle. At 256 px that
    // is about 18 px, with roughly 6 px between neighbours, so the three stay distinct.
    for (float a : {2.0f, 2.35f, 2.7f})
      Motifs::DrawDart(c, Vec2{0.46f, 0.54f} * s + Polar(s * 0.07f, a + kPi), s * 0.48f, a);
  });
  // The side zones start at 0.35, where the corner zones end, so each side column is split without
  // a gap or overlap.
  const struct {
    const char* name;
    Box zone;
  } areas[] = {{"area_top", {{0.3f, 0}, {0.7f, 0.4f}}},
               {"area_left", {{0, 0.35f}, {0.3f, 1}}},
               {"area_right", {{0.7f, 0.35f}, {1, 1}}},
               {"area_corner_left", {{0, 0}, {0.3f, 0.35f}}},
               {"area_corner_right", {{0.7f, 0}, {1, 0.35f}}}};
  for (const auto& area : areas) {
    // The callback keeps its own copy of the box, because the table is local to this function.
    const Box zone = area.zone;
    AddPicture(g, std::string("Icons/Quests/") + area.name + ".png", "icon", kSize,
               [zone](Canvas& c, float s) { DrawQuestGoal(c, s, zone); });
  }
  AddPicture(g, "Icons/Quests/item.png", "icon", kSize, [](Canvas& c, float s) {
    Motifs::DrawBall(c, {s * 0.62f, s * 0.62f}, s * 0.24f, "swoosh");
    Motifs::DrawStar(c, {s * 0.3f, s * 0.32f}, s * 0.2f, Color::Hex(0xffc21a));
  });
}

}  // namespace assetgen
