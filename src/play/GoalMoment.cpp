#include "play/GoalMoment.h"

#include "engine/core/GameObject.h"
#include "physics/GoalDetermine.h"

namespace freekick {

void GoalMoment::OnEnable() {
  GoalDetermine::EventFinishShoot.Add(this, &GoalMoment::Goal);
}

void GoalMoment::OnDisable() {
  GoalDetermine::EventFinishShoot.Remove(this, &GoalMoment::Goal);
}

void GoalMoment::Goal(bool isGoal, Area) {
  if (!isGoal || !goalFx) return;
  // A goal while the last one still shows plays it again from the start.
  StopCoroutine(hiding_);
  goalFx->SetActive(false);
  goalFx->SetActive(true);
  hiding_ = StartCoroutine(HideLater());
}

engine::Routine GoalMoment::HideLater() {
  co_await engine::WaitForSecondsRealtime(seconds);
  if (goalFx) goalFx->SetActive(false);
}

}  // namespace freekick
