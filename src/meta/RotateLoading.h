#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace freekick {

// A loading spinner that turns in steps: `speed` degrees clockwise every `time` seconds of game time
// (one turn in 1.2 s in ten steps by default). A speed of 0 or less stops it.
class RotateLoading : public engine::Behaviour {
 public:
  float speed = 36;
  float time = 0.12f;

  void Start() override;

 private:
  engine::Routine Spin();
};

}  // namespace freekick
