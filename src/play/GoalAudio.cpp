/*
 * Plays the goal sound and shows the effect when a finished shot is reported as a goal, then hides
 * the effect through a delayed call.
 */
#include "play/GoalAudio.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "physics/GoalDetermine.h"

namespace freekick {

GoalAudio::GoalAudio() {
  // The name must match the string Goal passes to Invoke, or the effect would stay up.
  RegisterOperation("DisableFx", &GoalAudio::DisableFx);
}

void GoalAudio::Awake() {
  aus = GetComponent<engine::AudioSource>();
}

void GoalAudio::OnEnable() {
  GoalDetermine::EventFinishShoot.Add(this, &GoalAudio::Goal);
}

void GoalAudio::OnDisable() {
  GoalDetermine::EventFinishShoot.Remove(this, &GoalAudio::Goal);
}

void GoalAudio::Goal(bool isGoal, Area) {
  if (!isGoal) return;
  if (aus) aus->Play();
  if (goalFx) goalFx->SetActive(true);
  Invoke("DisableFx", kFxSeconds);
}

void GoalAudio::DisableFx() {
  if (goalFx) goalFx->SetActive(false);
}

}  // namespace freekick
