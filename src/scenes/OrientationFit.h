#pragma once

#include "engine/core/Behaviour.h"

namespace freekick {

// Lays a menu canvas out for the screen's orientation: the 1080x1920 portrait reference, or 1920x1080
// on a landscape screen, so texts keep their size when the phone (or window) turns. Menus built for it
// keep their panels within 1000 units of height.
class OrientationFit : public engine::Behaviour {
 public:
  void Awake() override;
  void LateUpdate() override;

 private:
  void Fit();
};

}  // namespace freekick
