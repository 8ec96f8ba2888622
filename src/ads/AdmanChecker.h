#pragma once

#include "engine/core/Behaviour.h"

namespace freekick {

// A scene opened without the mediator (started directly) goes back to the boot scene, build index 0.
class AdmanChecker : public engine::Behaviour {
 public:
  void Awake() override;
};

}  // namespace freekick
