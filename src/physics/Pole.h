#pragma once

#include "engine/core/Behaviour.h"
#include "physics/Area.h"

namespace freekick {

// On a post or the bar: tells the goal detector and the goalkeeper that the ball struck it.
class Pole : public engine::Behaviour {
 public:
  void OnCollisionEnter(const engine::Collision& collision) override;

  Area _myPole = Area::None;
};

}  // namespace freekick
