#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace freekick {

// The demo's 2D layer over the 3D view: a canvas with a title bar, star bars filling up, a counter and
// a panel of every widget (button, toggle, radial fill, a masked scroll view of rows), and a corner
// drawn by the immediate pass.
class DemoRenderOverlay : public engine::Behaviour {
 public:
  // The immediate pass draws over every canvas, so a scene with screens above this one turns it off.
  bool showImmediatePass = true;

  void Awake() override;
  void Update() override;
  void OnGUI() override;

 private:
  void Clicked();
  void Toggled(bool on);

  engine::Image* stars_[3] = {};
  engine::Image* ring_ = nullptr;
  engine::Text* score_ = nullptr;
  engine::Text* clicks_ = nullptr;
  engine::Text* toggleText_ = nullptr;
  int clickCount_ = 0;
  int guiClicks_ = 0;
};

}  // namespace freekick
