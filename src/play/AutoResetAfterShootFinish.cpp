/*
 * Listens for the shot report and, unless the HUD marks the attempt finished on a level with an
 * end, schedules a delayed GameManager::SetLevel. The task is tied to this game object, so a new
 * turn or destruction can cancel it. Raising DoReset leads to the same scheduling without the
 * finish check.
 */
#include "play/AutoResetAfterShootFinish.h"

#include "engine/core/GameObject.h"
#include "physics/GoalDetermine.h"
#include "physics/RunAfter.h"
#include "physics/Shoot.h"
#include "play/GameManager.h"
#include "play/HudSetter.h"

namespace freekick {

void AutoResetAfterShootFinish::Start() {
  GoalDetermine::EventFinishShoot.Add(this, &AutoResetAfterShootFinish::OnShootFinished);
  Shoot::EventDidPrepareNewTurn.Add(this, &AutoResetAfterShootFinish::OnNewTurn);
  DoReset.Add(this, &AutoResetAfterShootFinish::Reset);
}

void AutoResetAfterShootFinish::OnDestroy() {
  GoalDetermine::EventFinishShoot.Remove(this, &AutoResetAfterShootFinish::OnShootFinished);
  Shoot::EventDidPrepareNewTurn.Remove(this, &AutoResetAfterShootFinish::OnNewTurn);
  DoReset.Remove(this, &AutoResetAfterShootFinish::Reset);
  // The delayed task is not a subscription, so it has to be cancelled separately.
  RunAfter::removeTasks(&gameObject());
}

void AutoResetAfterShootFinish::OnNewTurn() {
  // A reset still pending would prepare a second turn.
  RunAfter::removeTasks(&gameObject());
}

void AutoResetAfterShootFinish::OnShootFinished(bool, Area) {
  // A null currentLevel counts as not endless.
  const bool endless = GameManager::currentLevel && GameManager::currentLevel->unlimited;
  if (!HudSetter::finish || endless) Reset();
}

void AutoResetAfterShootFinish::Reset() {
  RunAfter::runAfter(
      &gameObject(), [] { GameManager::SetLevel.Raise(); }, resetAfter);
}

}  // namespace freekick
