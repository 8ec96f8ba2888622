#pragma once

#include "engine/core/Math.h"

namespace engine {

// Scene-wide lighting that is not a component.
class RenderSettings {
 public:
  static Color ambientLight();
  static void SetAmbientLight(Color c);
};

}  // namespace engine
