#pragma once

#include "engine/core/Math.h"

namespace engine {
class Transform;
class World;
}  // namespace engine

namespace freekick {

// What hangs in an open stadium's sky, far beyond the stands: clouds on a fair day, stars at night,
// a low sun in the evening. Each is one draw (the sun two, with its glow).
class SkyDressing {
 public:
  static void Clouds(engine::World& world, engine::Transform& parent, unsigned seed);
  static void Stars(engine::World& world, engine::Transform& parent, unsigned seed);
  static void Sun(engine::World& world, engine::Transform& parent, const engine::Vector3& at, float radius,
                  engine::Color colour);
};

}  // namespace freekick
