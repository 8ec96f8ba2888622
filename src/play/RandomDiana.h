#pragma once

#include <vector>

#include "engine/core/Behaviour.h"

namespace freekick {

// Alternative targets of which exactly one stands at a time, drawn again at every new turn.
class RandomDiana : public engine::Behaviour {
 public:
  std::vector<engine::GameObject*> dianas;

  void SetRandomDiana();

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace freekick
