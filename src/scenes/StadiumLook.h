#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace freekick {

// The sky and light of a stadium: put on the camera and the scene when its stadium is shown.
class StadiumLook : public engine::Behaviour {
 public:
  engine::Color sky;
  engine::Color ambient;
  engine::Color sun;
  float sunIntensity = 1;

  void OnEnable() override;
};

}  // namespace freekick
