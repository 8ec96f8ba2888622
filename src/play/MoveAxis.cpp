/*
 * Listens to the new-turn event of Shoot only while enabled. OnChangePos goes out after the object
 * has been moved and turned, so its listeners can read the new pose.
 */
#include "play/MoveAxis.h"

#include "engine/core/GameObject.h"
#include "physics/GoalKeeper.h"
#include "physics/Shoot.h"

namespace freekick {

void MoveAxis::OnEnable() {
  Shoot::EventDidPrepareNewTurn.Add(this, &MoveAxis::PosToBall);
}

void MoveAxis::OnDisable() {
  Shoot::EventDidPrepareNewTurn.Remove(this, &MoveAxis::PosToBall);
}

void MoveAxis::PosToBall() {
  if (!Shoot::share || !GoalKeeper::share) return;
  const engine::Vector3 spot = Shoot::share->transform().position();
  transform().SetPosition({spot.x, 0.0f, spot.z});
  // Without a ball or a keeper the return above leaves the old pose and raises no event.
  transform().LookAt(GoalKeeper::share->transform().position(), transform().up());
  NotifyChangePos();
}

}  // namespace freekick
