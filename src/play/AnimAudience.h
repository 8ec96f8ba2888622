#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "physics/Area.h"

namespace engine {
class Animator;
}

namespace freekick {

// A crowd figure or group that cheers with a random animation after a goal, or after a shot that
// scored points without one.
class AnimAudience : public engine::Behaviour {
 public:
  // The trigger of the latest cheer of any crowd figure; empty before the first.
  static inline std::string lastTrigger;

  std::vector<std::string> animationKeys{"Aplause1", "Aplause2", "Celebration1", "Celebration2",
                                         "Celebration3"};
  engine::Animator* anim = nullptr;
  int lastScore = 0;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void Goal(bool isGoal, Area area);
  void SetRandomAnim();
};

}  // namespace freekick
