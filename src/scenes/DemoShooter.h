#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace freekick {

// Takes the shots of the free-kick demo: a moment after each turn is placed it moves the pointer
// as a finger would, along the next swipe of its list (fractions of the screen, origin bottom left).
class DemoShooter : public engine::Behaviour {
 public:
  struct Swipe {
    engine::Vector2 from;
    engine::Vector2 to;
  };

  void Start() override;
  void OnDestroy() override;

  std::vector<Swipe> swipes;
  float delay = 0.6f;
  // Seconds of real time the finger rests two thirds of the way along each swipe, still down, so
  // the swipe's line can be seen (and photographed) while it is being drawn.
  float hold = 0;

 private:
  void OnNewTurn();
  engine::Routine Take(Swipe swipe);

  size_t next_ = 0;
};

}  // namespace freekick
