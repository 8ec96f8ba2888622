#include "play/AnimEvents.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace freekick {

AnimEvents::AnimEvents() {
  RegisterOperation("OnClimax", &AnimEvents::OnClimax);
}

void AnimEvents::Awake() {
  anim = GetComponent<engine::Animator>();
}

void AnimEvents::OnClimax() {
  if (anim) anim->SetSpeed(0.0f);
}

}  // namespace freekick
