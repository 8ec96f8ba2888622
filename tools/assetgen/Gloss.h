#pragma once

#include "assetgen/Canvas.h"

namespace assetgen {

// The house style of the sprites: a dark rim, a top-lit gradient body, a soft shade along the
// bottom and a glassy highlight on top.
class Gloss {
 public:
  struct Look {
    float rim = 6;            // width of the dark border
    float rimDarken = 0.55f;  // how much darker than the body the border is
    float shade = 0.3f;       // strength of the lower shade
    float shine = 0.5f;       // opacity of the highlight
  };

  static void Body(Canvas& canvas, const Shape& shape, Color base, const Look& look);
  static void Body(Canvas& canvas, const Shape& shape, Color base) { Body(canvas, shape, base, Look{}); }
  // Only the highlight, for shapes painted some other way.
  static void Shine(Canvas& canvas, const Shape& shape, float opacity);
  // The standard shadow under a finished sprite.
  static void Shadow(Canvas& canvas) {
    canvas.AddDropShadow({0, canvas.height() * 0.025f}, canvas.height() * 0.02f, kBlack.WithAlpha(0.45f));
  }
};

}  // namespace assetgen
