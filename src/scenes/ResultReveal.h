#pragma once

#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class Text;
class Toggle;
}  // namespace engine

namespace freekick {

class StarSound;

// The result screen's own animation: when the screen shows, its stars pop in one after another with
// the good or bad sound, then the reward lines with theirs. It runs on real time, as the screen
// freezes the game.
class ResultReveal : public engine::Behaviour {
 public:
  float interval = 0.35f;
  std::vector<engine::Toggle*> stars;
  std::vector<engine::Text*> rewards;
  StarSound* sounds = nullptr;

  void OnEnable() override;

 private:
  engine::Routine Reveal();
};

}  // namespace freekick
