#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
}

namespace freekick {

class LevelInfo;

// The padlock over a map node whose level was never opened.
class NodeLock : public engine::Behaviour {
 public:
  LevelInfo* level = nullptr;
  engine::GameObject* lockIcon = nullptr;

  void OnEnable() override;
};

}  // namespace freekick
