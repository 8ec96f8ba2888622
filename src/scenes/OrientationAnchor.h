#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {
class RectTransform;
}

namespace freekick {

// Anchors its element at one point of its parent in portrait and another in landscape, following the
// screen when it turns (the play scene's distance label, which a wide view would put on the kicker).
class OrientationAnchor : public engine::Behaviour {
 public:
  engine::Vector2 portrait{0.5f, 0.5f};
  engine::Vector2 landscape{0.5f, 0.5f};

  void OnEnable() override;
  void LateUpdate() override;

 private:
  engine::RectTransform* rect_ = nullptr;
};

}  // namespace freekick
