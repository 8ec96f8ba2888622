#pragma once

#include <vector>

#include "engine/core/Behaviour.h"

namespace freekick {

// The wall's figures in one of several alternative models, chosen at random when enabled.
class RandomWallModel : public engine::Behaviour {
 public:
  std::vector<engine::GameObject*> models;

  void OnEnable() override;
};

}  // namespace freekick
