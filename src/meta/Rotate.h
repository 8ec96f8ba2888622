#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace freekick {

// Turns its object about the world's vertical axis at 100 degrees a second of game time.
class Rotate : public engine::Behaviour {
 public:
  engine::Vector3 angle{0, 0, 0};

  void Start() override;
  void Update() override;
};

}  // namespace freekick
