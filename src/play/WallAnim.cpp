/*
 * Looks up the animator once in Awake and sets its "Jump" trigger at each wall-jump event while
 * enabled; without an animator the event does nothing.
 */
#include "play/WallAnim.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "play/JumpCaster.h"

namespace freekick {

void WallAnim::Awake() {
  anim = GetComponent<engine::Animator>();
}

void WallAnim::OnEnable() {
  JumpCaster::OnWallJump.Add(this, &WallAnim::Jump);
}

void WallAnim::OnDisable() {
  JumpCaster::OnWallJump.Remove(this, &WallAnim::Jump);
}

void WallAnim::Jump() {
  if (anim) anim->SetTrigger("Jump");
}

}  // namespace freekick
