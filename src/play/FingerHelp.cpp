/*
 * Shows and hides the swipe hint in answer to three events, with a saved flag as the lasting
 * switch. A new turn shows it while the flag is false, a shot hides it, and a goal sets the flag.
 */
#include "play/FingerHelp.h"

#include "core/SerializationManager.h"
#include "engine/core/Engine.h"
#include "physics/GoalDetermine.h"
#include "physics/Shoot.h"
#include "play/TriggerShot.h"

namespace freekick {

bool FingerHelp::fingerEnd() {
  return SerializationManager::ReadFileBool(kKey, false);
}

void FingerHelp::SetFingerEnd(bool value) {
  SerializationManager::SaveFile(kKey, value);
}

void FingerHelp::Awake() {
  Hide();
}

void FingerHelp::OnEnable() {
  GoalDetermine::EventFinishShoot.Add(this, &FingerHelp::Goal);
  TriggerShot::OnBallIsShot.Add(this, &FingerHelp::Hide);
  Shoot::EventDidPrepareNewTurn.Add(this, &FingerHelp::Show);
}

void FingerHelp::OnDisable() {
  GoalDetermine::EventFinishShoot.Remove(this, &FingerHelp::Goal);
  TriggerShot::OnBallIsShot.Remove(this, &FingerHelp::Hide);
  Shoot::EventDidPrepareNewTurn.Remove(this, &FingerHelp::Show);
}

void FingerHelp::Show() {
  // The flag is read at every show, so a goal takes effect from the next turn.
  if (finger && !fingerEnd()) finger->SetActive(true);
}

void FingerHelp::Hide() {
  if (finger) finger->SetActive(false);
}

void FingerHelp::Goal(bool isGoal, Area) {
  if (isGoal) SetFingerEnd(true);
}

}  // namespace freekick
