#pragma once

#include "engine/core/Math.h"
#include "scenes/Sketch.h"

namespace engine {
class Transform;
class World;
}  // namespace engine

namespace freekick {

// A stadium's floodlights: banks of lamps facing the pitch, on masts or in a row along a stand's
// back or a roof's edge. The lamps are unlit and bright; `glow` (0 by day, 1 at night) sets the
// halo each bank throws into the air. Every bank of a stadium together is three draws: the steel,
// the lamps and the halos.
class StadiumLights {
 public:
  explicit StadiumLights(float glow) : glow_(glow) {}

  // A mast from `foot` carrying one large bank at `height`.
  void Mast(const engine::Vector3& foot, float height);
  // `banks` banks side by side across `width`, centred on `centre`.
  void Row(const engine::Vector3& centre, float width, int banks);
  // Makes the lights ("Floodlights") under `parent`.
  void Build(engine::World& world, engine::Transform& parent);

 private:
  void Bank(const engine::Vector3& centre, const engine::Vector2& size);

  float glow_;
  Sketch steel_;
  Sketch lamps_;
  Sketch halos_;
};

}  // namespace freekick
