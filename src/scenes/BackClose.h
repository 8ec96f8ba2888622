#pragma once

#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class Button;
}

namespace freekick {

// Marks a panel that the device's back key closes: while the panel is shown and is the top-most such
// panel, the back key presses `button` (its close control, or the control that stands for leaving it).
class BackClose : public engine::Behaviour {
 public:
  engine::Button* button = nullptr;

  void OnEnable() override;
  void OnDisable() override;

  // The panels shown now, in the order they were shown.
  static const std::vector<BackClose*>& shown();
};

}  // namespace freekick
