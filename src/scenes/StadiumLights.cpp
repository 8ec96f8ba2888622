/*
 * Gathers a stadium's floodlights into three sketches and turns them into scene objects. Mast and
 * Row add their own supports and call Bank, which adds a steel plate, its lamps and, when there is
 * glow, a halo. Build must come after every Mast and Row, and only once, since finishing a sketch
 * gives its arrays away. The steel is lit by the scene, the lamps are not, and the halos are added
 * over what lies behind.
 */
#include "scenes/StadiumLights.h"

#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "scenes/PropBuilder.h"

namespace freekick {
namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

constexpr Color kSteel{0.5f, 0.52f, 0.56f, 1};
constexpr Color kLamp{1, 0.97f, 0.88f, 1};

}  // namespace

void StadiumLights::Bank(const Vector3& centre, const Vector2& size) {
  constexpr float kThickness = 0.4f;
  steel_.Box(centre, {size.x / 2, size.y / 2, kThickness / 2}, kSteel);
  // A grid of lamps on the face toward the pitch.
  const int across = std::max(2, static_cast<int>(size.x / 0.9f));
  // Lamps are about 0.9 apart, with at least one row however low the bank. A mast's 5.5 by 3.2
  // bank gets 6 across and 3 down, and the cells stretch to fill the plate exactly.
  const int down = std::max(1, static_cast<int>(size.y / 0.9f));
  const float w = size.x / static_cast<float>(across), h = size.y / static_cast<float>(down);
  // Just in front of the plate's -z face, so lamps and steel do not fight for the same depth.
  const float z = centre.z - kThickness / 2 - 0.02f;
  for (int i = 0; i < across; ++i) {
    for (int j = 0; j < down; ++j) {
      // A margin of 12% on each side of the cell leaves the lamp the middle 76%, with steel
      // showing between lamps.
      const float x0 = centre.x - size.x / 2 + w * (static_cast<float>(i) + 0.12f);
      const float y0 = centre.y - size.y / 2 + h * (static_cast<float>(j) + 0.12f);
      const float x1 = x0 + w * 0.76f, y1 = y0 + h * 0.76f;
      lamps_.Face({{x0, y0, z}, {x1, y0, z}, {x1, y1, z}, {x0, y1, z}}, {0, 0, -1}, kLamp);
    }
  }
  // Without glow the halo sketch stays empty, which Build takes as the sign to make no halo
  // object.
  if (glow_ <= 0) return;
  const Color middle{0.85f * glow_, 0.82f * glow_, 0.7f * glow_, glow_};
  halos_.Disc({centre.x, centre.y, z - 0.1f}, std::max(size.x, size.y) * 1.1f, 20, middle, Color::Clear());
}

void StadiumLights::Mast(const Vector3& foot, float height) {
  steel_.Box(foot + Vector3{0, height / 2, 0}, {0.3f, height / 2, 0.3f}, kSteel);
  // The bank is 3.2 high, so its lower edge is 0.2 below the pole's top, and at -0.5 its back just
  // meets the pole's front.
  Bank(foot + Vector3{0, height + 1.4f, -0.5f}, {5.5f, 3.2f});
}

void StadiumLights::Row(const Vector3& centre, float width, int banks) {
  // Each bank sits in the middle of an equal share of the width and fills 55% of it: a width of 40
  // with 4 banks puts them at -15, -5, 5 and 15 from the centre, each 5.5 wide.
  const float step = width / static_cast<float>(banks);
  steel_.Box(centre + Vector3{0, -0.9f, 0.3f}, {width / 2, 0.12f, 0.12f}, kSteel);
  for (int i = 0; i < banks; ++i) {
    const float x = centre.x - width / 2 + step * (static_cast<float>(i) + 0.5f);
    Bank({x, centre.y, centre.z}, {step * 0.55f, 1.5f});
  }
}

void StadiumLights::Build(engine::World& world, engine::Transform& parent) {
  engine::GameObject& lights = world.CreateGameObject("Floodlights", &parent);
  PropBuilder::Visual(world, "FloodlightSteel", &lights.transform(), {0, 0, 0},
                      steel_.Finish("FloodlightSteel"), engine::Material::Lit(Color::White()));
  PropBuilder::Visual(world, "FloodlightLamps", &lights.transform(), {0, 0, 0},
                      lamps_.Finish("FloodlightLamps"), engine::Material::Unlit(Color::White()));
  if (halos_.indices.empty()) return;
  PropBuilder::Visual(world, "FloodlightHalos", &lights.transform(), {0, 0, 0},
                      halos_.Finish("FloodlightHalos"), engine::Material::Additive(Color::White()));
}

}  // namespace freekick
