#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

#include <vector>

namespace engine {
class Camera;
class Light;
}  // namespace engine

namespace freekick {

// The sky and light of a stadium: put on the camera and the scene when its stadium is shown.
class StadiumLook : public engine::Behaviour {
 public:
  engine::Color sky;
  engine::Color ambient;
  engine::Color sun;
  float sunIntensity = 1;
  // Wired by the builder (a search of the scene for them cost a wake two walks over every component).
  std::vector<engine::Camera*> cameras;
  engine::Light* light = nullptr;

  void OnEnable() override;
};

}  // namespace freekick
