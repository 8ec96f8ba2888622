/*
 * Raises the wall-jump event when a collider whose tag contains "Ball" enters, or when CastJump is
 * run.
 */
#include "play/JumpCaster.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace freekick {

JumpCaster::JumpCaster() {
  RegisterOperation("CastJump", &JumpCaster::CastJump);
}

void JumpCaster::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().tag().find("Ball") != std::string::npos) NotifyWallJump();
}

}  // namespace freekick
