/*
 * Passes a collider's contact up to the GoalKeeper among its parents; without one, the contact is
 * dropped.
 */
#include "physics/GoalKeeperPart.h"

#include "engine/core/Engine.h"
#include "physics/GoalKeeper.h"

namespace freekick {

void GoalKeeperPart::OnCollisionEnter(const engine::Collision& collision) {
  if (GoalKeeper* keeper = GetComponentInParent<GoalKeeper>()) keeper->OnCollisionEnter(collision);
}

}  // namespace freekick
