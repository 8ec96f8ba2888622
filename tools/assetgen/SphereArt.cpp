/*
 * Shades a ball by rebuilding, for each point of a flat disc, the sphere normal that faces the
 * viewer. The spun normal picks the surface colour, while the unspun one is lit, so turning the
 * ball moves its pattern but not its highlights.
 */
#include "assetgen/SphereArt.h"

#include <algorithm>
#include <cmath>

namespace assetgen {
namespace {

// Turns about x, then y, then z; another order would show a different face for the same angles.
Vec3 Spin(Vec3 v, Vec3 angles) {
  const float cx = std::cos(angles.x), sx = std::sin(angles.x);
  v = {v.x, v.y * cx - v.z * sx, v.y * sx + v.z * cx};
  const float cy = std::cos(angles.y), sy = std::sin(angles.y);
  v = {v.x * cy + v.z * sy, v.y, -v.x * sy + v.z * cy};
  const float cz = std::cos(angles.z), sz = std::sin(angles.z);
  return {v.x * cz - v.y * sz, v.x * sz + v.y * cz, v.z};
}

}  // namespace

void SphereArt::Draw(Canvas& canvas, Vec2 centre, float radius, const BallPattern::Surface& surface,
                     const Light& light) {
  // Painted first, so the disc covers all but the ring of width light.rim.
  if (light.rim > 0)
    canvas.Fill(Shape::Circle(centre, radius + light.rim), Color::Hex(0x1b1d26).WithAlpha(0.9f));
  const Vec3 toLight = Normalize({-0.45f, 0.6f, 0.75f});
  const float pixel = 1.0f / radius;
  const Shape disc = Shape::Circle(centre, radius);
  canvas.Fill(disc, Paint([&](Vec2 p) {
                const float x = (p.x - centre.x) / radius;
                // Canvas y grows down but the light is set up with y up, hence the minus.
                const float y = -(p.y - centre.y) / radius;
                // Anti-aliased border points can lie just outside the disc, where the root would
                // otherwise be NaN.
                const float z = std::sqrt(std::max(0.0f, 1 - x * x - y * y));
                const Vec3 normal{x, y, z};
                // Near the outline the surface is seen edge-on, so one pixel covers more of it.
                const Color base = surface(Spin(normal, light.spin), pixel / std::max(z, 0.2f));
                const float diffuse = std::max(0.0f, Dot(normal, toLight));
                const Vec3 half = Normalize(toLight + Vec3{0, 0, 1});
                const float glint = std::pow(std::max(0.0f, Dot(normal, half)), 40.0f) * light.specular;
                const float matte = light.ambient + (1 - light.ambient) * diffuse;
                const float reflectedUp = 2 * z * y;  // height of the reflected view ray
                // The factor is 0.62 for rays towards the ground, climbs to 1.32 just above the
                // horizon and settles at 1.07 overhead.
                const float sky = 0.62f + 0.7f * SmoothStep(-0.15f, 0.35f, reflectedUp) -
                                  0.25f * SmoothStep(0.5f, 1.0f, reflectedUp);
                const float shade = Lerp(matte, sky * (0.6f + 0.4f * diffuse), light.metal);
                // Darkens by up to a quarter at the outline, where z is 0.
                const float edge = 1 - 0.25f * std::pow(1 - z, 3.0f);
                Color c{base.r * light.tint.r * shade * edge, base.g * light.tint.g * shade * edge,
                        base.b * light.tint.b * shade * edge, 1};
                return Color::Mix(c, kWhite, Clamp01(glint));
              }));
}

}  // namespace assetgen
