#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "physics/Area.h"

namespace freekick {

// Shakes its own object's local position across x and y: full strength for the first three quarters
// of the duration, fading out over the last quarter, then back where it was. Every goal shakes it.
class ShakeGO : public engine::Behaviour {
 public:
  static constexpr float kGoalDuration = 0.3f;
  static constexpr float kGoalMagnitude = 0.05f;

  float duration = 0;
  float magnitude = 0;
  bool shake = false;  // set to shake on the next frame
  engine::Transform* miTransform = nullptr;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void ShakeIt();
  void ShakeIt(float seconds, float distance);
  void Goal(bool isGoal, Area area);

 private:
  engine::Routine Shake();

  engine::Coroutine running_;
  engine::Vector3 origin_{0, 0, 0};
};

}  // namespace freekick
