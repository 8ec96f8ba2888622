#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {
class RectTransform;
}

namespace freekick {

// Scales its object down, about its centre, so that a footprint of `size` canvas units fits inside the
// parent's rect: a window taller than a landscape screen shrinks until its title and close button are
// on screen. It never scales up, and follows the screen when it turns.
class FitToScreen : public engine::Behaviour {
 public:
  engine::Vector2 size{1000, 1000};

  void OnEnable() override;
  void LateUpdate() override;

 private:
  void Fit();
  engine::RectTransform* room_ = nullptr;  // the parent's rect
};

}  // namespace freekick
