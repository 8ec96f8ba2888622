#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "physics/Area.h"

namespace engine {
class Rigidbody;
}

namespace freekick {

// Predicts, every physics step of a shot's flight, where the ball will cross the goal plane and
// moves a marker there for the goalkeeper.
class BallTarget : public engine::Behaviour {
 public:
  static inline BallTarget* share = nullptr;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void FixedUpdate() override;

  // The marker's place for a ball at `ball` moving with `velocity`.
  engine::Vector3 Predict(const engine::Vector3& ball, const engine::Vector3& velocity) const;

  engine::Transform* _ball = nullptr;
  engine::Transform* _ballTarget = nullptr;
  engine::Vector3 _previousPos{0, 0, 0};
  engine::Transform* _ballTargetPrevious = nullptr;
  engine::Transform* _endPoint = nullptr;
  engine::Rigidbody* _ballRigidBody = nullptr;
  bool _isShoot = false;

 private:
  void OnLaunch();
  void OnFinish(bool isGoal, Area area);
};

}  // namespace freekick
