#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Text;
}

namespace freekick {

// How far the ball lies from the goalkeeper's line, in whole metres ("23m"); only depth counts.
class DistanceSetter : public engine::Behaviour {
 public:
  engine::Text* label = nullptr;
  float distance = 0.0f;
  // Recompute every frame, not only at each new turn.
  bool changeOnUpdate = false;

  void SetSkin();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
};

}  // namespace freekick
