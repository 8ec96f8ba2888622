#pragma once

#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/DrawList2D.h"

namespace engine {

class Texture;

enum class TextAlign { Left, Center, Right };

// Rectangles, images and text for the overlays the engine draws itself, in pixels with the origin at
// the bottom left, into this frame's DrawList2D unless told otherwise.
class OverlayPainter {
 public:
  OverlayPainter() : list_(DrawList2D::Frame()) {}
  explicit OverlayPainter(DrawList2D& list) : list_(list) {}

  // Layouts are made for a 1080x1920 screen and scaled by the smaller of the two ratios.
  static float Scale();

  void Fill(const Rect& r, Color color);
  void Image(const Rect& r, const Texture* texture, Color tint = Color::White());
  void Border(const Rect& r, float width, Color color);
  // One line, vertically centred in `box`; made smaller when it would not fit the box's width.
  void Text(const Rect& box, std::string_view text, float size, Color color,
            TextAlign align = TextAlign::Center);
  // Everything drawn while a clip is set is cut to it (nested clips intersect).
  void PushClip(const Rect& r);
  void PopClip();

 private:
  void Add(Quad2D q);

  DrawList2D& list_;
  Rect clip_;
  int clipDepth_ = 0;
  Rect saved_[8];
};

}  // namespace engine
