#pragma once

#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
}

namespace freekick {

// The effect around a ball: one object per BallInfo::Effects value, in value order (none first). It
// shows the worn ball's effect, and on the customization screen the browsed ball's at once.
class FxParticleSetter : public engine::Behaviour {
 public:
  std::vector<engine::GameObject*> fxs;

  void SetFxSelected();
  // The worn ball changed: show its effect a quarter of a second later.
  void SetSkin();
  // The effect of ball i of the catalog.
  void SetFx(int i);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace freekick
