#pragma once

#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
}

namespace freekick {

// Shows its objects only while the player has a life left.
class ShowWithLives : public engine::Behaviour {
 public:
  std::vector<engine::GameObject*> goes;

  void SetSkin();

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace freekick
