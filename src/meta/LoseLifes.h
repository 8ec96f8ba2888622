#pragma once

#include "engine/core/Behaviour.h"

namespace freekick {

// Charges the life an attempt costs when the play scene starts: won or lost, and for a restart too.
// Endless levels and the 24-hour unlimited-lives period cost nothing.
class LoseLifes : public engine::Behaviour {
 public:
  void Start() override;
};

}  // namespace freekick
