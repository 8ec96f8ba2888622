#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {
class Camera;
class TrailRenderer;
}  // namespace engine

namespace freekick {

// The swipe trail: its object is moved through every point of the finger's path on the camera's near
// plane, so its trail renderer draws a fading streak behind the finger. Each swipe starts afresh.
class DrawTrail : public engine::Behaviour {
 public:
  std::vector<engine::Vector3> linePoints;
  int lineCount = 0;
  engine::TrailRenderer* trailRenderer = nullptr;
  engine::Camera* thisCamera = nullptr;

  void Awake() override;
  void Update() override;
};

}  // namespace freekick
