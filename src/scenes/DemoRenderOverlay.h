#pragma once

#include "engine/core/Behaviour.h"

namespace freekick {

// The demo's heads-up layer, drawn in the immediate pass: a title bar, star bars filling up and a
// counter, to show the overlay over the 3D view.
class DemoRenderOverlay : public engine::Behaviour {
 public:
  void OnGUI() override;
};

}  // namespace freekick
