#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace freekick {

// The score pop-up's own animation: each time it shows it swells in, drifts up and hides itself again.
class PopUpAnimation : public engine::Behaviour {
 public:
  float seconds = 0.9f;
  float rise = 120.0f;

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine Play();
  engine::Vector3 home_{0, 0, 0};
  bool homeKnown_ = false;
};

}  // namespace freekick
