/*
 * Freezes the kick animation at its climax and exposes that moment through the kickReady callback.
 */
#include "play/AnimEvents.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "physics/PlayInputs.h"

namespace freekick {

AnimEvents::AnimEvents() {
  RegisterOperation("OnClimax", &AnimEvents::OnClimax);
}

void AnimEvents::Awake() {
  anim = GetComponent<engine::Animator>();
}

void AnimEvents::OnEnable() {
  // Reads only the static flag and captures nothing, so the callback does not depend on this
  // object's lifetime.
  PlayInputs::kickReady = [] { return climaxReached; };
}

void AnimEvents::OnDisable() {
  // Without a kicker nothing holds the ball back.
  PlayInputs::kickReady = [] { return true; };
}

void AnimEvents::OnClimax() {
  if (anim) anim->SetSpeed(0.0f);
  climaxReached = true;
}

}  // namespace freekick
