#pragma once

#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace freekick {

struct Figure;

// Moves a figure made of outfit models with an animated figure's joints: every part of the models
// hangs from a pivot that takes its joint's pose each frame after the animations have run. The outfit
// models stay whole objects, so their dresser still shows and hides them as a piece.
class FollowSkeleton : public engine::Behaviour {
 public:
  struct Bone {
    engine::Transform* pivot = nullptr;
    engine::Transform* joint = nullptr;
  };
  std::vector<Bone> bones;

  // Hangs every part below `outfit` (a standing figure at the skeleton's root, facing the same way)
  // from the joint of its limb: legs below the hips, arms out at the shoulders, the head and the hat
  // above the neck, the shorts on the hips and the rest on the torso.
  static FollowSkeleton& Rig(engine::GameObject& outfit, const Figure& skeleton);

  void LateUpdate() override;
  // Puts every pivot on its joint's pose now.
  void Follow();
};

}  // namespace freekick
