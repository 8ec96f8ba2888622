#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace freekick {

// Runs its authored callbacks each time it is enabled.
class OnEnablePlay : public engine::Behaviour {
 public:
  engine::Event<> OnEnableThis;

  void OnEnable() override;
};

}  // namespace freekick
