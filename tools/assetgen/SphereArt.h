#pragma once

#include "assetgen/BallPattern.h"
#include "assetgen/Canvas.h"

namespace assetgen {

// Paints a lit sphere whose surface comes from a direction function: ball icons and the
// balls inside other sprites.
class SphereArt {
 public:
  struct Light {
    float ambient = 0.35f;
    float specular = 0.6f;
    float rim = 4;               // dark outline width in pixels
    Vec3 spin{0.5f, -0.35f, 0};  // rotation (radians about x, y, z) that shows a pleasant face
    Color tint{1, 1, 1, 1};      // multiplied into the surface (red warning balls)
    float metal = 0;             // 0 matte .. 1 mirror-like: reflects a bright sky over a dark ground
  };

  static void Draw(Canvas& canvas, Vec2 centre, float radius, const BallPattern::Surface& surface,
                   const Light& light);
  static void Draw(Canvas& canvas, Vec2 centre, float radius, const BallPattern::Surface& surface) {
    Draw(canvas, centre, radius, surface, Light{});
  }
};

}  // namespace assetgen
