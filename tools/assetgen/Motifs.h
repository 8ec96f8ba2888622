#pragma once

#include "assetgen/Canvas.h"

namespace assetgen {

// Pictures that recur across sprites and icons (the heart of a life, the golden ball of hard
// coins, banknotes, stars), each drawn finished into a region given by its centre and size.
class Motifs {
 public:
  static Shape Heart(Vec2 centre, float size);
  static Shape CheckMark(Vec2 centre, float size, float thickness);
  static Shape Cross(Vec2 centre, float size, float thickness);
  static Shape Cloud(Vec2 centre, float size);

  static void DrawHeart(Canvas& canvas, Vec2 centre, float size);
  static void DrawGoldBall(Canvas& canvas, Vec2 centre, float radius);
  static void DrawBall(Canvas& canvas, Vec2 centre, float radius, const char* design, Color tint = kWhite);
  static void DrawBanknotes(Canvas& canvas, Vec2 centre, float size);
  static void DrawStar(Canvas& canvas, Vec2 centre, float radius, Color colour);
  // A four-pointed glint.
  static void DrawSparkle(Canvas& canvas, Vec2 centre, float size, float opacity = 1);
  static void DrawTarget(Canvas& canvas, Vec2 centre, float radius);
  static void DrawDart(Canvas& canvas, Vec2 tip, float length, float angle);
  static void DrawTicket(Canvas& canvas, Vec2 centre, float width, float angle);
  static void DrawStopwatch(Canvas& canvas, Vec2 centre, float radius, Color body);
  // A goal seen from the front with its net; `zone` (a box in 0..1 goal-mouth units, or empty)
  // is lit up.
  static void DrawGoal(Canvas& canvas, Box frame, Box zone);
  // A rounded glossy button face filling the box, without caption.
  static void DrawButtonFace(Canvas& canvas, Box box, Color colour);
  static void DrawPlusBadge(Canvas& canvas, Vec2 centre, float radius, Color colour);
};

}  // namespace assetgen
