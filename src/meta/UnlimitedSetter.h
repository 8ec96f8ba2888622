#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Button;
}

namespace freekick {

class LevelInfo;

// The endless practice button: plays the endless level without asking for a life.
class UnlimitedSetter : public engine::Behaviour {
 public:
  LevelInfo* level = nullptr;
  engine::Button* button = nullptr;

  void ActionButton();

  void Awake() override;
};

}  // namespace freekick
