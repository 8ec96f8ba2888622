#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "physics/Area.h"

namespace freekick {

// Marks every goal with the goal effect: shows `goalFx` when the goal detector reports a goal and
// hides it `seconds` of real time later, so a result screen that freezes play cannot leave it up.
// The effect's own animations play each time it is shown.
class GoalMoment : public engine::Behaviour {
 public:
  engine::GameObject* goalFx = nullptr;
  float seconds = 1.25f;

  void Goal(bool isGoal, Area area);

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine HideLater();
  engine::Coroutine hiding_{};
};

}  // namespace freekick
