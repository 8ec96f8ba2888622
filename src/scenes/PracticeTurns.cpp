/*
 * Ties the shot's events to a full reset of the scene: a reported result queues TurnSetUp through
 * RunAfter, and a newly prepared turn clears that queue. TurnSetUp can also be reached through the
 * PlayInputs hook or called directly.
 */
#include "scenes/PracticeTurns.h"

#include "engine/core/Engine.h"
#include "physics/CameraManager.h"
#include "physics/GoalDetermine.h"
#include "physics/GoalKeeper.h"
#include "physics/GoalKeeperHorizontalFly.h"
#include "physics/GoalKeeperLevel.h"
#include "physics/PlayInputs.h"
#include "physics/RunAfter.h"
#include "physics/Shoot.h"
#include "physics/SlowMotion.h"
#include "physics/Wall.h"

namespace freekick {

void PracticeTurns::Awake() {
  // The hook captures `this`, so it must not outlive the component; OnDestroy swaps it for a
  // function that does nothing, which can still be called.
  PlayInputs::setLevel = [this] { TurnSetUp(); };
}

void PracticeTurns::Start() {
  GoalDetermine::EventFinishShoot.Add(this, &PracticeTurns::OnShootFinished);
  Shoot::EventDidPrepareNewTurn.Add(this, &PracticeTurns::OnNewTurn);
}

void PracticeTurns::OnDestroy() {
  GoalDetermine::EventFinishShoot.Remove(this, &PracticeTurns::OnShootFinished);
  Shoot::EventDidPrepareNewTurn.Remove(this, &PracticeTurns::OnNewTurn);
  PlayInputs::setLevel = [] {};
}

void PracticeTurns::OnShootFinished(bool, Area) {
  // Goal or miss makes no difference here. The task is filed under this object, the key OnNewTurn
  // uses to cancel it.
  RunAfter::runAfter(
      &gameObject(), [this] { TurnSetUp(); }, nextTurnAfter);
}

// A turn placed by other means must not be replaced by a reset still pending from the last report.
void PracticeTurns::OnNewTurn() {
  RunAfter::removeTasks(&gameObject());
}

void PracticeTurns::TurnSetUp() {
  // The ball goes first because the wall is placed from its new position. A shared object that is
  // absent is skipped, and the rest are still reset.
  if (Shoot* shoot = Shoot::share) {
    if (spot) {
      shoot->reset(spot->x, spot->y);
    } else {
      shoot->reset();
    }
    if (Wall* w = Wall::share) {
      w->SetUp(wall, shoot->transform().position());
    }
  }
  if (GoalKeeperHorizontalFly::share) GoalKeeperHorizontalFly::share->reset();
  if (GoalKeeper::share) GoalKeeper::share->reset();
  if (GoalDetermine::share) GoalDetermine::share->_goalCheck = false;
  if (CameraManager::share) CameraManager::share->reset();
  if (SlowMotion::share) SlowMotion::share->reset();
  if (GoalKeeperLevel::share) GoalKeeperLevel::share->setLevel(keeperLevel);
}

}  // namespace freekick
