#pragma once

#include "engine/core/Math.h"

namespace engine {

// Scene-wide lighting that is not a component. A scene's builder may set it: in a staged build it
// takes effect when the new scene is shown (World::ApplyWhenShown).
class RenderSettings {
 public:
  static Color ambientLight();
  static void SetAmbientLight(Color c);
};

}  // namespace engine
