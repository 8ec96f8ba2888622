#pragma once

#include "engine/core/Behaviour.h"

namespace freekick {

// Keeps its object unturned on screen while a parent turns (the wheel's labels): the overlay draws only
// upright quads, so a turned icon or text would be drawn in its bounds, larger than it is.
class KeepUpright : public engine::Behaviour {
 public:
  void LateUpdate() override;
};

}  // namespace freekick
