#pragma once

#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class Text;
}

namespace freekick {

class LevelInfo;

// The map's star counter: the player's star total over every level of the registry plus the listed
// event levels, recomputed each time a counter is enabled. The total gates the levels that ask for
// stars, so it is valid only once a counter has been enabled in this run.
class StarsSetter : public engine::Behaviour {
 public:
  static inline int stars = 0;

  engine::Text* label = nullptr;
  std::vector<LevelInfo*> events;

  void SetSkin();

  void OnEnable() override;
};

}  // namespace freekick
