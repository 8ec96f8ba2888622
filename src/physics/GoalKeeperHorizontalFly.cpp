/*
 * Shifts the keeper sideways while the "save" state plays, so that the plain dive plus the shift
 * meets the marker. While he stands, ComputeFlight refreshes the start and end of the shift every
 * frame; once the dive begins they stay fixed, unless _superGoalKeeper is set, and Update moves
 * him between them along _curve. The frame on which the dive ends starts Drift, which carries him
 * on for _postSaveMoveDuration.
 */
#include "physics/GoalKeeperHorizontalFly.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/platform/Input.h"
#include "physics/GoalKeeper.h"
#include "physics/GoalKeeperClone.h"
#include "physics/KeeperStates.h"
#include "physics/Shoot.h"

namespace freekick {

void GoalKeeperHorizontalFly::Awake() {
  share = this;
}

void GoalKeeperHorizontalFly::Start() {
  Shoot::EventShoot.Add(this, &GoalKeeperHorizontalFly::OnLaunch);
}

void GoalKeeperHorizontalFly::OnDestroy() {
  Shoot::EventShoot.Remove(this, &GoalKeeperHorizontalFly::OnLaunch);
  if (share == this) share = nullptr;
}

void GoalKeeperHorizontalFly::OnLaunch() {
  _isShoot = true;
}

void GoalKeeperHorizontalFly::reset() {
  _postSaveMoveDurationDeltaTime = 0.0f;
  justFinishSaving = false;
  _isShoot = false;
}

void GoalKeeperHorizontalFly::MoveGKToLeft() {
  if (_animator) _animator->SetFloat("move", -1.0f);
}

void GoalKeeperHorizontalFly::MoveGKToRight() {
  if (_animator) _animator->SetFloat("move", 1.0f);
}

void GoalKeeperHorizontalFly::setFlyDistance(float distance) {
  _deltaDistance = distance;
  // Listeners get a quarter of the distance, so 2.0 arrives as 0.5, while the flight uses the full
  // value.
  EventChangeFlyDistance.Raise(distance / 4.0f);
}

void GoalKeeperHorizontalFly::ComputeFlight() {
  if (!_goalKeeper || !_goalKeeper->_ballTarget || !_clone) return;
  const float keeperX = _goalKeeper->transform().position().x;
  const float dx = _goalKeeper->_ballTarget->position().x - keeperX;
  _sign = engine::Mathf::Sign(dx);
  // _direction is exactly 0 only when the marker was at least _minDistance away toward negative x.
  const float reach = _goalKeeper->_direction != 0.0f ? _clone->nearDistanceLeft : _clone->nearDistanceRight;
  const float total = reach + _deltaDistance;
  const float gap = std::fabs(dx);
  // With a reach of 1.5 and 1.0 extra, a gap of 2.0 gives a shift of 0.5 and a gap of 3.0 stops at
  // 1.0. A gap of 1.0 gives -0.5: he shifts away from the marker so that the dive does not
  // overshoot it.
  deltaX = engine::Mathf::Clamp(gap, 0.0f, total) - reach;
  beginX = keeperX;
  endX = beginX + deltaX * _sign;
  _postSaveMoveSpeed = 2.0f * deltaX;
  if (_isAIControl && _animator) {
    // In that example he starts stepping once the gap exceeds 2.5 - 0.7 = 1.8, before the marker
    // is out of reach.
    _animator->SetFloat("move", total - 0.7f * _deltaDistance < gap ? -_sign : 0.0f);
  }
}

void GoalKeeperHorizontalFly::Update() {
  if (!_animator || !_goalKeeper) return;
  if (!_isShoot && _isAIControl && _animator->enabled()) _animator->SetFloat("move", 0.0f);

  const engine::AnimatorStateInfo state = _animator->GetCurrentAnimatorStateInfo(0);
  const bool standing = IsStandingState(state.name);
  if (standing) {
    ComputeFlight();
  } else if (state.name == "save") {
    normalizedTime = state.normalizedTime;
    if (normalizedTime < 0.5f && _superGoalKeeper) ComputeFlight();
    valX = _curve(engine::Mathf::Clamp01(normalizedTime));
    SetGoalKeeperX(engine::Mathf::LerpUnclamped(beginX, endX, valX));
    isSaving = true;
    justFinishSaving = false;
  } else {
    isSaving = false;
  }

  // True for a single frame, as the dive ends, so the slide's timer restarts once per dive.
  if (previousIsSaving && !isSaving) {
    justFinishSaving = true;
    _postSaveMoveDurationDeltaTime = 0.0f;
  }
  previousIsSaving = isSaving;
  if (justFinishSaving) Drift();

  // Under player control a step lasts only while the button is held.
  if (!_isAIControl && standing && !engine::Input::GetMouseButton(0)) _animator->SetFloat("move", 0.0f);
}

void GoalKeeperHorizontalFly::Drift() {
  const float dt = engine::Time::deltaTime();
  SetGoalKeeperX(_goalKeeper->transform().position().x + _postSaveMoveSpeed * _sign * dt);
  _postSaveMoveDurationDeltaTime += dt;
  if (_postSaveMoveDurationDeltaTime >= _postSaveMoveDuration) {
    justFinishSaving = false;
    _isShoot = false;
  }
}

void GoalKeeperHorizontalFly::SetGoalKeeperX(float x) {
  engine::Transform& keeper = _goalKeeper->transform();
  engine::Vector3 p = keeper.position();
  p.x = x;
  keeper.SetPosition(p);
}

}  // namespace freekick
