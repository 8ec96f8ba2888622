// The ball designs as textures for a UV sphere: longitude across, latitude down.
#include <cmath>

#include "assetgen/BallPattern.h"
#include "assetgen/families/Families.h"

namespace assetgen {
namespace {

// Column u runs once around the equator (u = 0 at -X, turning towards +Z); row 0 is the +Y pole.
Canvas Unwrap(const BallPattern& ball, int width) {
  const int height = width / 2;
  Canvas c(width, height);
  const float pixel = 2 * kPi / static_cast<float>(width);
  c.Map([&](Vec2 p, Color) {
    const float lon = p.x / static_cast<float>(width) * 2 * kPi - kPi;
    const float lat = kPi / 2 - p.y / static_cast<float>(height) * kPi;
    const Vec3 d{std::cos(lat) * std::cos(lon), std::sin(lat), std::cos(lat) * std::sin(lon)};
    return ball.surface(d, pixel).WithAlpha(1);
  });
  return c;
}

}  // namespace

void AddBallTextures(Generator& g) {
  // One size serves both the ball's main material and its others (`skinHD`): at 512 columns a
  // seam is still several texels wide when the ball fills the customization screen.
  for (const BallPattern& ball : BallPattern::All()) {
    const std::string path = "Textures/Balls/" + ball.name + ".png";
    g.Add(path, [ball, path](AssetWriter& out) {
      out.Image(path, "texture", Unwrap(ball, 512),
                "equirectangular, row 0 at +Y; suits the ball effect '" + ball.effect + "'");
    });
  }
}

}  // namespace assetgen
