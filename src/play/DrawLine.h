#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {
class Camera;
class LineRenderer;
}  // namespace engine

namespace freekick {

// The swipe line: a drawn line through the finger's path while it is on the screen, a little in front
// of the camera. It starts again at every press and vanishes at release.
class DrawLine : public engine::Behaviour {
 public:
  std::vector<engine::Vector3> linePoints;
  engine::LineRenderer* lineRenderer = nullptr;
  float startWidth = 1;
  float endWidth = 1;
  float zDistance = 2;
  engine::Camera* thisCamera = nullptr;
  int lineCount = 0;

  void Awake() override;
  void Update() override;

 private:
  void UpdateLine();
};

}  // namespace freekick
