// The play screen's counters and the result and quest screens' marks and buttons, all loaded by
// name from "UIReferences/".
#include "assetgen/Gloss.h"
#include "assetgen/Motifs.h"
#include "assetgen/families/Families.h"

namespace assetgen {
namespace {

constexpr Color kRed = Color::Hex(0xe8283a);
constexpr Color kInk = Color::Hex(0x1b1d26);

// The balls overlap, so paint order matters: the two lower ones come first and the larger middle
// one covers their inner edges. The warning glow goes down before all three and stays behind them.
void DrawBalls(Canvas& c, float s, bool warning) {
  // The warning tint keeps red full and cuts green and blue to 0.42, so the balls' light parts
  // turn red.
  const Color tint = warning ? Color{1.0f, 0.42f, 0.42f, 1} : kWhite;
  if (warning)
    c.Fill(Shape::Circle({s / 2, s * 0.55f}, s * 0.47f),
           Paint::Radial({s / 2, s * 0.55f}, s * 0.47f, kRed.WithAlpha(0.55f), kRed.WithAlpha(0)));
  Motifs::DrawBall(c, {s * 0.33f, s * 0.6f}, s * 0.21f, "classic", tint);
  Motifs::DrawBall(c, {s * 0.67f, s * 0.6f}, s * 0.21f, "classic", tint);
  Motifs::DrawBall(c, {s * 0.5f, s * 0.38f}, s * 0.23f, "classic", tint);
}

void DrawClock(Canvas& c, float s, bool warning) {
  // The glow fades to zero alpha at the same radius as the circle it fills, so its edge doesn't
  // show. Change both 0.48 factors together.
  if (warning)
    c.Fill(Shape::Circle({s / 2, s * 0.55f}, s * 0.48f),
           Paint::Radial({s / 2, s * 0.55f}, s * 0.48f, kRed.WithAlpha(0.55f), kRed.WithAlpha(0)));
  Motifs::DrawStopwatch(c, {s / 2, s * 0.57f}, s * 0.33f, warning ? kRed : Color::Hex(0x2f7de1));
}

// A wide button face without a caption (the screen writes its own text on it).
void DrawWideButton(Canvas& c, float s, Color colour) {
  // s is only the canvas height, so the width is read from the canvas. For a 256 by 128 button, s
  // is 128.
  Motifs::DrawButtonFace(c, {{0, 0}, {static_cast<float>(c.width()), s}}, colour);
}

void DrawVideoGift(Canvas& c, float s, bool lives) {
  const Shape tile = Shape::Rect({s * 0.08f, s * 0.08f}, {s * 0.92f, s * 0.92f}, s * 0.18f);
  Gloss::Body(c, tile, Color::Hex(0x8a3ffc), {.rim = s * 0.03f, .shade = 0.3f, .shine = 0.35f});
  // A little screen with a play mark: "watch a video".
  const Shape screen = Shape::Rect({s * 0.18f, s * 0.18f}, {s * 0.58f, s * 0.46f}, s * 0.05f);
  // The ink copy is grown by 0.015 s, about 4 pixels at 256, and painted first, so only a thin rim
  // shows round the screen.
  c.Fill(screen.Offset(s * 0.015f), kInk.WithAlpha(0.7f));
  c.Fill(screen, Paint::Linear({0, s * 0.18f}, {0, s * 0.46f}, kWhite, Color::Hex(0xd9d2f5)));
  // The triangle's tip reaches further from this point than its back edge, 0.08 against 0.05. Its
  // centre of mass lands near x = 0.378, close to the screen's middle at 0.38.
  const Vec2 play{s * 0.385f, s * 0.32f};
  c.Fill(Shape::Polygon({play + Vec2{-s * 0.05f, -s * 0.075f}, play + Vec2{s * 0.08f, 0},
                         play + Vec2{-s * 0.05f, s * 0.075f}})
             .Offset(s * 0.01f),
         Color::Hex(0x8a3ffc));
  // The prize is painted after the screen so that it overlaps the lower right corner, which lies
  // at (0.58, 0.46).
  if (lives) {
    Motifs::DrawHeart(c, {s * 0.6f, s * 0.63f}, s * 0.46f);
  } else {
    Motifs::DrawGoldBall(c, {s * 0.6f, s * 0.63f}, s * 0.2f);
  }
  Motifs::DrawPlusBadge(c, {s * 0.78f, s * 0.26f}, s * 0.1f, Color::Hex(0x2fbf4a));
}

}  // namespace

void AddHudSprites(Generator& g) {
  constexpr int kSize = 256;
  AddPicture(g, "UIReferences/tiempo.png", "sprite", kSize,
             [](Canvas& c, float s) { DrawClock(c, s, false); });
  // The red variant has the same size and geometry as the plain one, so the picture doesn't shift
  // when one replaces the other.
  AddPicture(g, "UIReferences/tiempo-rojo.png", "sprite", kSize,
             [](Canvas& c, float s) { DrawClock(c, s, true); });
  AddPicture(g, "UIReferences/balones.png", "sprite", kSize,
             [](Canvas& c, float s) { DrawBalls(c, s, false); });
  AddPicture(g, "UIReferences/balones-rojo.png", "sprite", kSize,
             [](Canvas& c, float s) { DrawBalls(c, s, true); });
  AddPicture(g, "UIReferences/check.png", "sprite", kSize, [](Canvas& c, float s) {
    Gloss::Body(c, Shape::Circle({s / 2, s / 2}, s * 0.4f), Color::Hex(0x2fbf4a), {.rim = s * 0.035f});
    // The dark copy must come before the white mark, or it would cover it. It is 0.025 s larger,
    // about 6 pixels at 256.
    c.Fill(Motifs::CheckMark({s / 2, s / 2}, s * 0.6f, s * 0.11f).Offset(s * 0.025f), Color::Hex(0x15632a));
    c.Fill(Motifs::CheckMark({s / 2, s / 2}, s * 0.6f, s * 0.11f), kWhite);
  });
  AddPicture(g, "UIReferences/noCheck.png", "sprite", kSize, [](Canvas& c, float s) {
    Gloss::Body(c, Shape::Circle({s / 2, s / 2}, s * 0.4f), Color::Hex(0x9aa1ad), {.rim = s * 0.035f});
    // Centre, size and stroke match the check mark above, so both states line up.
    c.Fill(Motifs::Cross({s / 2, s / 2}, s * 0.6f, s * 0.11f).Offset(s * 0.025f), Color::Hex(0x50555f));
    c.Fill(Motifs::Cross({s / 2, s / 2}, s * 0.6f, s * 0.11f), kWhite);
  });
  AddPicture(
      g, "UIReferences/accept.png", "sprite", kSize, kSize / 2,
      [](Canvas& c, float s) { DrawWideButton(c, s, Color::Hex(0x2fbf4a)); },
      "button face; caption drawn by the screen");
  AddPicture(
      g, "UIReferences/reward.png", "sprite", kSize, kSize / 2,
      [](Canvas& c, float s) { DrawWideButton(c, s, Color::Hex(0x2f7de1)); },
      "button face; caption drawn by the screen");
  AddPicture(g, "UIReferences/videoRewardLives.png", "sprite", kSize,
             [](Canvas& c, float s) { DrawVideoGift(c, s, true); });
  AddPicture(g, "UIReferences/videoRewardHardCoins.png", "sprite", kSize,
             [](Canvas& c, float s) { DrawVideoGift(c, s, false); });
}

}  // namespace assetgen
