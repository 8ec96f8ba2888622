/*
 * Reports the ball's contact with the frame to the goal detector, the sound manager and the
 * keeper, skipping whichever is absent.
 */
#include "physics/Pole.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collision.h"
#include "physics/GoalDetermine.h"
#include "physics/GoalKeeper.h"
#include "physics/SoundManager.h"

namespace freekick {

void Pole::OnCollisionEnter(const engine::Collision& collision) {
  if (!collision.gameObject->CompareTag("Ball")) return;
  // A collision may carry no contact points, and front() on an empty list is undefined, hence the
  // position as a substitute.
  const engine::Vector3 point =
      collision.contacts.empty() ? collision.transform->position() : collision.contacts.front().point;
  if (GoalDetermine::share) GoalDetermine::share->hitPole(_myPole, point);
  if (SoundManager::share) SoundManager::share->playSoundSFX(SOUND_NAME::Ball_Hit_Bar);
  // A deflected ball no longer goes where the goalkeeper aimed his hands.
  if (GoalKeeper::share) GoalKeeper::share->_isTouchedTheBall = 0;
}

}  // namespace freekick
