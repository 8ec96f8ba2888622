#pragma once

#include <vector>

#include "engine/core/Behaviour.h"

namespace freekick {

// Brings out one of several alternative crowd figures, chosen at random when the scene starts.
class AudienceSetter : public engine::Behaviour {
 public:
  std::vector<engine::GameObject*> characters;

  void Start() override;
};

}  // namespace freekick
