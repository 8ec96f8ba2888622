/*
 * Drives the kicker's animator from turn events and from operations the animation calls by name. A
 * placement event resets the swipe and climax state and then triggers the kick, at once or after
 * the first-time delay. The timed operations run as coroutines that lower or zero the animator's
 * speed.
 */
#include "play/AnimController.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "physics/Shoot.h"
#include "play/AnimEvents.h"
#include "play/MoveAxis.h"

namespace freekick {

AnimController::AnimController() {
  // Names are matched as strings, both by the animation's calls and by the Invoke in PosToBall, so
  // renaming a method means keeping these in step.
  RegisterOperation("Kick", &AnimController::Kick);
  RegisterOperation("WaitToStop", &AnimController::WaitToStop);
  RegisterOperation("SlowAnim", &AnimController::SlowAnim);
  RegisterOperation("WaitSimulation", &AnimController::WaitSimulation);
}

void AnimController::Awake() {
  anim = GetComponent<engine::Animator>();
}

void AnimController::OnEnable() {
  MoveAxis::OnChangePos.Add(this, &AnimController::PosToBall);
  actionKick.Add(this, &AnimController::Kick);
}

void AnimController::OnDisable() {
  MoveAxis::OnChangePos.Remove(this, &AnimController::PosToBall);
  actionKick.Remove(this, &AnimController::Kick);
}

void AnimController::PosToBall() {
  // Cleared before the kick is triggered, otherwise the previous turn's climax would count for
  // this one.
  AnimEvents::climaxReached = false;
  if (Shoot* shoot = Shoot::share) {
    shoot->simulate = false;
    shoot->mousePos.clear();
  }
  if (firstInit) {
    Kick();
  } else {
    Invoke("Kick", kFirstKickDelay);
  }
}

void AnimController::Kick() {
  if (anim) anim->SetTrigger("Kick");
  // Set here rather than in PosToBall, so a kick raised through actionKick also uses up the
  // first-time delay.
  firstInit = true;
}

void AnimController::WaitToStop() {
  StartCoroutine(WaitToStopRoutine());
}
void AnimController::SlowAnim() {
  StartCoroutine(SlowAnimRoutine());
}
void AnimController::WaitSimulation() {
  StartCoroutine(WaitSimulationRoutine());
}

engine::Routine AnimController::WaitToStopRoutine() {
  co_await engine::WaitForSeconds(delay);
  // Zero speed freezes the pose and also ends a running SlowAnimRoutine at its next check.
  if (anim) anim->SetSpeed(0.0f);
}

engine::Routine AnimController::SlowAnimRoutine() {
  // Slows the run-up in steps; a speed at or below 0.2 is held until the climax, the hold timer or
  // the kick zone sets it.
  while (anim && anim->speed() > 0.0f) {
    // From speed 1 this takes off 0.1 every 0.1 s, reaching the hold in under a second.
    if (anim->speed() > 0.2f) anim->SetSpeed(anim->speed() - 0.1f);
    co_await engine::WaitForSeconds(0.1);
  }
  co_await engine::WaitForEndOfFrame();
}

engine::Routine AnimController::WaitSimulationRoutine() {
  co_await engine::WaitForSeconds(delay);
}

}  // namespace freekick
