#pragma once

#include "engine/core/Behaviour.h"
#include "engine/physics/Physics.h"

namespace engine {
class Camera;
}

namespace freekick {

// The aim point: where the finger leaves the screen, a ray from the camera marks a point in the scene,
// which the shot controller's precision mode draws the ball toward. A ray that hits nothing leaves
// the point where it was.
class LaserFromCam : public engine::Behaviour {
 public:
  static inline LaserFromCam* instance = nullptr;

  engine::Camera* cam = nullptr;
  int mask = engine::Physics::kDefaultRaycastLayers;
  engine::RaycastHit hit;
  engine::GameObject* target = nullptr;

  void Awake() override;
  void OnDestroy() override;
  void FixedUpdate() override;
};

}  // namespace freekick
