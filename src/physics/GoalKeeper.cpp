/*
 * Places the keeper between the ball and the posts, then works out during a shot when and how he
 * dives. The launch event clears _isJumped and _isShootEnd; from then on each physics step turns
 * the marker's offset into blend values from 0 to 1, hands them to the animators and tests whether
 * the dive is due. Update runs per frame and decides from the current animation state which of
 * those values may still be sent. Once the shot finishes, the physics work stops until the next
 * launch.
 */
#include "physics/GoalKeeper.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "physics/GoalDetermine.h"
#include "physics/KeeperStates.h"
#include "physics/Shoot.h"

namespace freekick {
namespace {

engine::Vector3 OnGround(engine::Vector3 p) {
  p.y = 0.0f;
  return p;
}

}  // namespace

GoalKeeper::GoalKeeper() {
  // The authored idle animation may end by calling this.
  RegisterOperation("onAnimEnd_Idle", &GoalKeeper::reset);
}

void GoalKeeper::Awake() {
  share = this;
  _cachedTrans = &transform();
}

void GoalKeeper::Start() {
  if (_ball) ballBody_ = _ball->gameObject().GetComponent<engine::Rigidbody>();
}

void GoalKeeper::OnEnable() {
  Shoot::EventDidPrepareNewTurn.Add(this, &GoalKeeper::PlayIdle);
  Shoot::EventShoot.Add(this, &GoalKeeper::OnLaunch);
  GoalDetermine::EventFinishShoot.Add(this, &GoalKeeper::OnFinish);
}

void GoalKeeper::OnDisable() {
  Shoot::EventDidPrepareNewTurn.Remove(this, &GoalKeeper::PlayIdle);
  Shoot::EventShoot.Remove(this, &GoalKeeper::OnLaunch);
  GoalDetermine::EventFinishShoot.Remove(this, &GoalKeeper::OnFinish);
}

void GoalKeeper::OnDestroy() {
  if (share == this) share = nullptr;
}

void GoalKeeper::OnLaunch() {
  _isJumped = false;
  _isShootEnd = false;
}

void GoalKeeper::OnFinish(bool, Area) {
  _isShootEnd = true;
}

void GoalKeeper::PlayIdle() {
  if (!_animator) return;
  _animator->SetBool("catch", false);
  _animator->Play("idle");
}

void GoalKeeper::reset() {
  _isTouchedTheBall = 1;
  // Counts as already jumped, so no dive can start until OnLaunch arms the next one.
  _isJumped = true;
  placeGK();
}

void GoalKeeper::placeGK() {
  if (!_ball || !_poleLeft || !_poleRight) return;
  const engine::Vector3 b = OnGround(_ball->position());
  const engine::Vector3 l = OnGround(_poleLeft->position());
  const engine::Vector3 r = OnGround(_poleRight->position());
  const float toLeft = glm::distance(b, l);
  const float toRight = glm::distance(b, r);
  // The bisector of the angle left post - ball - right post divides the goal line in the ratio of
  // the two distances.
  const engine::Vector3 onLine = (toLeft * r + toRight * l) / (toLeft + toRight);
  // With the ball at z = -20, the posts at 0 and _goalKeeperZ at -0.5, t is 19.5 / 20 = 0.975,
  // where the bisector crosses the keeper's own line.
  const float t = engine::Mathf::Clamp01((_goalKeeperZ - b.z) / (onLine.z - b.z));
  _cachedTrans->SetPosition(OnGround(engine::Vec3Lerp(b, onLine, t)));
}

void GoalKeeper::FixedUpdate() {
  if (_isShootEnd || !_ball || !_ballTarget) return;
  if (isEvaluateTarget) EvaluateTarget();
  WriteParameters();
  if (!_isJumped) DecideDive();
}

void GoalKeeper::EvaluateTarget() {
  const engine::Vector3 marker = _ballTarget->position();
  const float dx = marker.x - _cachedTrans->position().x;
  // With the default limits an offset of -0.4 or less gives 0, no offset gives 0.5 and 0.4 or more
  // gives 1.
  _direction = (engine::Mathf::Clamp(dx, -_minDistance, _minDistance) + _minDistance) / (2.0f * _minDistance);
  // An offset of 1.4 to either side gives (1.4 - 0.4) / 2 = 0.5; the two limits must differ.
  _distance = (engine::Mathf::Clamp(std::fabs(dx), _minDistance, _maxDistance) - _minDistance) /
              (_maxDistance - _minDistance);
  _height = (engine::Mathf::Clamp(marker.y, _minHeight, _maxHeight) - _minHeight) / (_maxHeight - _minHeight);
}

void GoalKeeper::WriteParameters() {
  if (!updateParams || _ball->position().z >= 0.0f || !_animator || !_animator->enabled()) return;
  for (engine::Animator* animator : {_animator, _animatorSave}) {
    if (!animator) continue;
    // Held back during a dive, because the keeper's own sideways motion changes the offset these
    // come from.
    if (_updateDirection) {
      animator->SetFloat("direction", _direction);
      animator->SetFloat("distance", _distance);
    }
    // The value 1 means untouched; after a touch the animators keep the last height they were
    // given.
    if (_isTouchedTheBall == 1) animator->SetFloat("height", _height);
  }
}

void GoalKeeper::DecideDive() {
  if (!_animator || !_animatorSave || !ballBody_) return;
  _jumpDuration = _animatorSave->GetCurrentAnimatorStateInfo(0).length * _delayFactor;
  _speedBall = ballBody_->velocity().z;
  // Also keeps the division below away from zero.
  if (_speedBall <= 0.0f) return;
  const float t = (_ballTarget->position().z - _ball->position().z) / _speedBall;
  _timeLeftForBallToReachEndPoint = t;
  // The dive waits until the ball needs no longer than _jumpDuration, so a smaller _delayFactor
  // means a later start.
  if (t < 0.0f || t > _jumpDuration) return;
  _isJumped = true;
  // Started late, the dive skips ahead so the hands still arrive with the ball.
  _startTime = (_jumpDuration - t) * _predictFactor;
  // With a duration of 1, t at 0.8 and a factor of 2, _startTime is 0.4. By default a _distance
  // below 0.1 means the marker is less than 0.6 away sideways.
  _animator->Play(_distance < 0.1f ? "save center" : "save", _startTime);
  isShot = true;
  lengthPending_ = true;
}

void GoalKeeper::Update() {
  if (!_animator) return;
  const engine::AnimatorStateInfo state = _animator->GetCurrentAnimatorStateInfo(0);
  if (IsStandingState(state.name)) {
    updateParams = true;
    _updateDirection = true;
  } else if (IsDivingState(state.name)) {
    updateParams = true;
    _updateDirection = false;
    // Read once per dive, on the first frame that shows a diving state.
    if (lengthPending_) trueLength = state.length;
    lengthPending_ = false;
  } else {
    updateParams = false;
    _updateDirection = false;
  }
}

void GoalKeeper::OnCollisionEnter(const engine::Collision& collision) {
  if (!collision.gameObject->CompareTag("Ball")) return;
  _isTouchedTheBall = 0;
  if (_isShootEnd) return;
  // The animations close the gloves on the ball: at once when standing, on landing after a dive.
  if (_animator) _animator->SetBool("catch", true);
  EventBallHitGK.Raise();
}

}  // namespace freekick
