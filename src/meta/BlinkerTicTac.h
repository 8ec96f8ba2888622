#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
}

namespace freekick {

// Hides its item and shows it again `speed` seconds of game time later: a blink that the scene can
// call again whenever it wants another.
class BlinkerTicTac : public engine::Behaviour {
 public:
  float speed = 2.0f;
  engine::GameObject* item = nullptr;

  void Complete();

  void Start() override;

 private:
  engine::Routine Blink();
};

}  // namespace freekick
