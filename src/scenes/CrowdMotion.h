#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/render/InstanceBuffer.h"

namespace engine {
class Animator;
class InstancedMeshRenderer;
}  // namespace engine

namespace freekick {

// Turns the crowd animator's state into the motion of its instanced fans once a frame, after the
// animators: the cheer's bounce, wave or jumps run on the GPU from each fan's own phase, fading out
// over the last fifth of the cheer.
class CrowdMotion : public engine::Behaviour {
 public:
  // The motion of a cheer (or of "idle") at full strength; time is left at 0.
  static engine::InstanceMotion For(std::string_view state);

  void Awake() override;
  void LateUpdate() override;

 private:
  engine::Animator* anim_ = nullptr;
  engine::InstancedMeshRenderer* fans_ = nullptr;
};

}  // namespace freekick
