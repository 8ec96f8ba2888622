#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace freekick {

// Moves its object back and forth along a line through its start, for the moving targets.
class PingPong : public engine::Behaviour {
 public:
  engine::Vector3 travel{2.5f, 0, 0};
  float period = 3.0f;

  void Start() override;
  void Update() override;

 private:
  engine::Vector3 centre_{0, 0, 0};
};

}  // namespace freekick
