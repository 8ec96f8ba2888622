#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Text;
}

namespace freekick {

// The lose screen's title and body for how the attempt went, set each time the screen shows: no point at
// all gets a tip, some points the number still missing, and "So close!" only from half the target up.
class LoseTexts : public engine::Behaviour {
 public:
  engine::Text* title = nullptr;
  engine::Text* body = nullptr;

  void OnEnable() override;
};

}  // namespace freekick
