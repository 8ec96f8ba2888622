/*
 * Places the kick zone at each new turn and clears the shot flag; the ball entering the zone sets
 * the flag and raises OnBallIsShot.
 */
#include "play/TriggerShot.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "physics/GoalKeeper.h"
#include "physics/PlayInputs.h"
#include "physics/Shoot.h"

namespace freekick {

void TriggerShot::Awake() {
  // Lets the physics side ask for the flag through PlayInputs instead of including this class.
  PlayInputs::ballIsShot = [] { return ballIsShot; };
}

void TriggerShot::OnEnable() {
  Shoot::EventDidPrepareNewTurn.Add(this, &TriggerShot::PosToBall);
}

void TriggerShot::OnDisable() {
  Shoot::EventDidPrepareNewTurn.Remove(this, &TriggerShot::PosToBall);
}

void TriggerShot::PosToBall() {
  if (anim) anim->SetSpeed(1.0f);
  // Cleared before the check below, so a new turn resets the flag even without a ball or keeper.
  ballIsShot = false;
  if (!Shoot::share || !GoalKeeper::share) return;
  const engine::Vector3 spot = Shoot::share->transform().position();
  const engine::Vector3 keeper = GoalKeeper::share->transform().position();
  const engine::Vector3 towardKeeper = engine::SafeNormalize(keeper - spot);
  // With the ball at z 0, the keeper level with it at z 10 and offset 1, the zone stands at z 1.
  transform().SetPosition(engine::Vector3{spot.x, 0.0f, spot.z} + offset * towardKeeper);
  transform().LookAt(keeper, transform().up());
}

void TriggerShot::OnTriggerEnter(engine::Collider& other) {
  // Every entry counts: a rebound back through the zone finishes the kick again.
  if (other.gameObject().tag() != "Ball") return;
  if (anim) anim->SetSpeed(1.0f);
  // Set before the event, so listeners already read true.
  ballIsShot = true;
  NotifyBallIsShot();
}

}  // namespace freekick
