#pragma once

#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class Transform;
}

namespace freekick {

// The customization screen's camera, gliding at `speed` units per second to one of the six viewpoints
// (one per tab, in the order of SelectionManager::Elements).
class CamPointsManager : public engine::Behaviour {
 public:
  static inline CamPointsManager* instance = nullptr;

  engine::Transform* cam = nullptr;
  std::vector<engine::Transform*> points;
  float speed = 100;

  void SetPointCam(int index);
  void SetPointCam(engine::Transform* point);

  void Awake() override;
  void OnDestroy() override;

 private:
  // Position and Euler angles are blended number by number: the angles take the long way round when
  // the numbers say so, exactly as the viewpoints are authored.
  engine::Routine Glide(engine::Transform* point);
  engine::Coroutine glide_{};
};

}  // namespace freekick
