#pragma once

#include "engine/core/Behaviour.h"

namespace freekick {

// Asks for a full-screen advert each time this object is shown (a result screen); the mediator's
// waiting time decides whether one appears.
class OnEnableShowAd : public engine::Behaviour {
 public:
  void OnEnable() override;
};

}  // namespace freekick
