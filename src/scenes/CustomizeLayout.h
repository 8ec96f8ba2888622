#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Camera;
class GameObject;
class RectTransform;
}  // namespace engine

namespace freekick {

// Lays the customization screen out for the screen's orientation: in portrait the item card sits under
// the kicker; in landscape it stands on the right half, the 3D view takes the left half below the title
// and the tabs (which span the middle of a wide screen and would hide the kicker's head) and the right
// arrow moves to the view's edge.
class CustomizeLayout : public engine::Behaviour {
 public:
  engine::RectTransform* card = nullptr;
  engine::RectTransform* rightArrow = nullptr;
  engine::Camera* camera = nullptr;
  // Fills the half the 3D view leaves in landscape.
  engine::GameObject* side = nullptr;
  // The share of a landscape screen's height left under the title and the tabs.
  float landscapeViewHeight = 1;

  void OnEnable() override;
  void LateUpdate() override;

 private:
  void Fit(bool force);
  bool portrait_ = true;
};

}  // namespace freekick
