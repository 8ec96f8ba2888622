/*
 * Hides a control on the new-turn event and polls an animation each frame to show it again.
 */
#include "core/MuteControl.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace freekick {

void MuteControl::OnEnable() {
  if (newTurn) newTurn->Add(this, &MuteControl::OffControl);
}

void MuteControl::OnDisable() {
  if (newTurn) newTurn->Remove(this, &MuteControl::OffControl);
}

void MuteControl::OffControl() {
  if (control) control->SetActive(false);
}

void MuteControl::Update() {
  if (!anim || !control) return;
  // If the animation is still stopped after OffControl, the next Update shows the control again.
  if (anim->speed() <= 0.0f && !control->activeSelf()) control->SetActive(true);
}

}  // namespace freekick
