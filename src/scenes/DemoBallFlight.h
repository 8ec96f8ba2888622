#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {
class LineRenderer;
}

namespace freekick {

// Flies the demo ball on a bending arc from its spot to a point in the goal, again and again, so
// its trail and shadow have something to show.
class DemoBallFlight : public engine::Behaviour {
 public:
  DemoBallFlight(engine::Vector3 from, engine::Vector3 to) : from_(from), to_(to) {}

  // The point of the arc at t in [0, 1].
  static engine::Vector3 ArcPoint(const engine::Vector3& from, const engine::Vector3& to, float t);
  // Lays the whole arc into a line.
  static void FillPath(engine::LineRenderer& line, const engine::Vector3& from, const engine::Vector3& to);

  void Update() override;

 private:
  engine::Vector3 from_;
  engine::Vector3 to_;
  float clock_ = 0;
};

}  // namespace freekick
