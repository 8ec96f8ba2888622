/*
 * Moves a marker at each fixed step to the ball's predicted crossing of the goal plane. The launch
 * event switches this on and the finish event switches it off, so between shots the marker is left
 * at its last place.
 */
#include "physics/BallTarget.h"

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "physics/GoalDetermine.h"
#include "physics/Shoot.h"
#include "physics/ShotGeometry.h"

namespace freekick {

void BallTarget::Awake() {
  share = this;
}

void BallTarget::Start() {
  if (_ball) _ballRigidBody = _ball->gameObject().GetComponent<engine::Rigidbody>();
  Shoot::EventShoot.Add(this, &BallTarget::OnLaunch);
  GoalDetermine::EventFinishShoot.Add(this, &BallTarget::OnFinish);
}

void BallTarget::OnDestroy() {
  Shoot::EventShoot.Remove(this, &BallTarget::OnLaunch);
  GoalDetermine::EventFinishShoot.Remove(this, &BallTarget::OnFinish);
  if (share == this) share = nullptr;
}

void BallTarget::OnLaunch() {
  _isShoot = true;
}
void BallTarget::OnFinish(bool, Area) {
  _isShoot = false;
}

engine::Vector3 BallTarget::Predict(const engine::Vector3& ball, const engine::Vector3& velocity) const {
  // A ball almost at rest gives no usable direction, so the result is the origin.
  if (glm::length(velocity) <= 0.001f) return engine::Vec3::zero;
  const engine::Vector3 plane = _endPoint->position();
  if (auto crossing = PlaneCrossing(ball, velocity, plane, _endPoint->up())) {
    // A crossing at x = 7, y = 4 becomes x = 5, y = 3.
    return {engine::Mathf::Clamp(crossing->x, -5.0f, 5.0f), engine::Mathf::Clamp(crossing->y, 0.0f, 3.0f),
            crossing->z};
  }
  // With no crossing, the ball's own x and y are projected onto the end point's z.
  return {ball.x, ball.y, plane.z};
}

void BallTarget::FixedUpdate() {
  if (!_isShoot || !_ball || !_ballRigidBody) return;
  const engine::Vector3 ball = _ball->position();
  _ballTarget->SetPosition(Predict(ball, _ballRigidBody->velocity()));
  _previousPos = ball;
  if (_ballTargetPrevious) _ballTargetPrevious->SetPosition(_previousPos);
}

}  // namespace freekick
