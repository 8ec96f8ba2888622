#pragma once

#include "engine/core/Behaviour.h"

namespace freekick {

// A one-tap offer of the precision control mode: switches it on and hides itself.
class TryPrecisionMode : public engine::Behaviour {
 public:
  // Bound to its button (also callable by name).
  void ChangeMode();

  void Awake() override;
};

}  // namespace freekick
