/*
 * Looks up the motion that belongs to the animator's current state by name and passes it, stamped
 * with the current time, to the instanced renderer on the same object. Without an animator or a
 * renderer it does nothing.
 */
#include "scenes/CrowdMotion.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/render/InstancedMeshRenderer.h"

namespace freekick {
namespace {

struct Cheer {
  std::string_view state;
  engine::InstanceMotion motion;
};

// time, rate (cycles a second), lift, sway, reach, wave
constexpr Cheer kCheers[] = {
    {"Aplause1", {0, 4.0f, 0.05f, 0, 0.22f, 0}},          // clapping on the spot
    {"Aplause2", {0, 1.4f, 0.02f, 0.16f, 0.5f, 0}},       // arms up, swaying
    {"Celebration1", {0, 1.7f, 0.45f, 0, 0.6f, 0}},       // jumping
    {"Celebration2", {0, 0.8f, 0.5f, 0, 0.7f, 1}},        // a wave round the stands
    {"Celebration3", {0, 2.6f, 0.28f, 0.05f, 0.45f, 0}},  // quick hops
};
constexpr engine::InstanceMotion kIdle{0, 0.35f, 0, 0.03f, 0, 0};

}  // namespace

engine::InstanceMotion CrowdMotion::For(std::string_view state) {
  for (const Cheer& c : kCheers) {
    if (c.state == state) return c.motion;
  }
  // A name that is not in the table moves like idle instead of failing.
  return kIdle;
}

void CrowdMotion::Awake() {
  anim_ = GetComponent<engine::Animator>();
  fans_ = GetComponent<engine::InstancedMeshRenderer>();
}

void CrowdMotion::LateUpdate() {
  if (!anim_ || !fans_) return;
  const engine::AnimatorStateInfo state = anim_->GetCurrentAnimatorStateInfo();
  engine::InstanceMotion motion = For(state.name);
  if (!state.loop) {
    // Full strength up to 0.8 of the cheer, half at 0.9, none from 1 on. Idle loops and so skips
    // the fade; rate and wave keep their values.
    const float strength = std::clamp((1 - state.normalizedTime) * 5, 0.0f, 1.0f);
    motion.lift *= strength;
    motion.sway *= strength;
    motion.reach *= strength;
  }
  motion.time = engine::Time::time();
  fans_->SetMotion(motion);
}

}  // namespace freekick
