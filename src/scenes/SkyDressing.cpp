/*
 * Builds the far scenery of a stadium's sky as unlit meshes, with an additive one for the sun's
 * glow. Each method gathers its shapes into a local Sketch, already in the parent's space, and
 * hangs the finished mesh at the parent's origin. Clouds and stars draw their places and sizes
 * from a seeded sequence, so the same seed gives the same sky. Adding, dropping or reordering a
 * draw changes what follows it.
 */
#include "scenes/SkyDressing.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "scenes/PropBuilder.h"
#include "scenes/Sketch.h"

namespace freekick {

using engine::Color;
using engine::Vector3;

namespace {

// The sky's own little sequence, so its look never moves the game's random numbers.
struct SkyRandom {
  // A linear congruential step that relies on unsigned wrap-around. The low 8 bits are dropped and
  // the remaining 24 fit a float exactly, so the result is at least 0 and always below 1.
  unsigned state;
  float operator()() {
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
  }
};

}  // namespace

void SkyDressing::Clouds(engine::World& world, engine::Transform& parent, unsigned seed) {
  // The multiplier spreads neighbouring seeds apart. The added 7, against 11 for the stars, keeps
  // the two sequences different for one seed.
  SkyRandom next{seed * 2654435761u + 7};
  Sketch sky;
  constexpr Color kTop{1, 1, 1, 1};
  constexpr Color kUnder{0.86f, 0.9f, 0.97f, 1};
  for (int cloud = 0; cloud < 9; ++cloud) {
    // Each cloud has its own slot of 220 / 9, about 24.4 wide, and strays over at most 60% of it,
    // so the sky is covered evenly without a regular row.
    const Vector3 at{-110 + 220 * (static_cast<float>(cloud) + next() * 0.6f) / 9, 22 + next() * 16,
                     120 + next() * 30};
    // A few puffs overlapping, the middle ones largest; nearer puffs drawn a little in front.
    const int puffs = 3 + static_cast<int>(next() * 3);
    for (int p = 0; p < puffs; ++p) {
      // Runs evenly about 0: five puffs give -0.4 to 0.4, so they spread 8.8 to either side, and
      // the size factor below falls from 1.2 in the middle to 0.8 at the ends.
      const float side = (static_cast<float>(p) - (puffs - 1) * 0.5f) / static_cast<float>(puffs);
      const float r = 5.5f * (1.2f - std::abs(side)) * (0.8f + next() * 0.4f);
      sky.Disc(at + Vector3{side * 22, r * 0.35f, -static_cast<float>(p % 2) * 0.5f}, r, 14, kTop, kUnder);
    }
  }
  PropBuilder::Visual(world, "Clouds", &parent, {0, 0, 0}, sky.Finish("Clouds"),
                      engine::Material::Unlit(Color::White()));
}

void SkyDressing::Stars(engine::World& world, engine::Transform& parent, unsigned seed) {
  SkyRandom next{seed * 2654435761u + 11};
  Sketch sky;
  for (int i = 0; i < 220; ++i) {
    // At depth 170 to 190 the stars lie behind the clouds, which reach no further than 150.
    const Vector3 at{-160 + 320 * next(), 16 + 44 * next(), 170 + 20 * next()};
    // The product of two draws leans toward 0, so small stars are common and ones near the 0.6
    // limit rare.
    const float r = 0.25f + 0.35f * next() * next();
    const float shade = 0.55f + 0.45f * next();
    const Color c{shade, shade, std::min(1.0f, shade + 0.1f), 1};
    sky.Face({at + Vector3{-r, -r, 0}, at + Vector3{r, -r, 0}, at + Vector3{r, r, 0}, at + Vector3{-r, r, 0}},
             {0, 0, -1}, c);
  }
  PropBuilder::Visual(world, "Stars", &parent, {0, 0, 0}, sky.Finish("Stars"),
                      engine::Material::Unlit(Color::White()));
}

void SkyDressing::Sun(engine::World& world, engine::Transform& parent, const Vector3& at, float radius,
                      Color colour) {
  Sketch disc;
  disc.Disc(at, radius, 28, {1, 0.97f, 0.85f, 1}, colour);
  PropBuilder::Visual(world, "Sun", &parent, {0, 0, 0}, disc.Finish("Sun"),
                      engine::Material::Unlit(Color::White()));
  Sketch glow;
  // One unit nearer and three times as wide as the disc, fading to clear at the rim. Blue is cut
  // more than red, which warms the halo.
  glow.Disc(at - Vector3{0, 0, 1}, radius * 3, 28, {colour.r * 0.6f, colour.g * 0.5f, colour.b * 0.3f, 0.8f},
            Color::Clear());
  PropBuilder::Visual(world, "SunGlow", &parent, {0, 0, 0}, glow.Finish("SunGlow"),
                      engine::Material::Additive(Color::White()));
}

}  // namespace freekick
