#pragma once

#include <vector>

#include "engine/core/Behaviour.h"

namespace freekick {

// Shows the stadium and the target groups the current level asks for.
class StadioSetter : public engine::Behaviour {
 public:
  // The stadium shown last; -1 before any.
  static inline int currentStadio = -1;

  std::vector<engine::GameObject*> stadios;
  engine::GameObject* dianasInGoal = nullptr;
  engine::GameObject* dianasOutGoal = nullptr;
  engine::GameObject* dianasInMovement = nullptr;

  void Start() override;
};

// Activates element `index` of `objects` and deactivates every other; an index outside the list
// deactivates them all.
void ShowOnly(const std::vector<engine::GameObject*>& objects, int index);

}  // namespace freekick
