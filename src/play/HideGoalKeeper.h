#pragma once

#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class Renderer;
}

namespace freekick {

// Some levels play against an empty goal: the keeper is neither drawn nor in the ball's way, for the
// rest of the scene.
class HideGoalKeeper : public engine::Behaviour {
 public:
  std::vector<engine::Renderer*> renderers;
  std::vector<engine::GameObject*> colliders;

  void Start() override;
};

}  // namespace freekick
