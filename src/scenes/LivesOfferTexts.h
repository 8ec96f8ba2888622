#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Text;
}

namespace freekick {

// The lives panel's title and body for the lives the player has: "Out of lives!" only when they are out;
// opened with lives full (from the counter's "+"), it says so instead.
class LivesOfferTexts : public engine::Behaviour {
 public:
  engine::Text* title = nullptr;
  engine::Text* body = nullptr;

  void OnEnable() override;
};

}  // namespace freekick
