#include "physics/Shoot.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/TrailRenderer.h"
#include "physics/CameraManager.h"
#include "physics/GoalDetermine.h"
#include "physics/GoalKeeper.h"
#include "physics/PlayInputs.h"
#include "physics/ShotGeometry.h"

namespace freekick {
namespace {

constexpr float kBallRestHeight = 0.16f;
constexpr float kShadowHeight = 0.015f;
constexpr float kTrailSeconds = 1.0f;
constexpr float kRayLength = 100.0f;
// A touched ground point nearer than this ahead of the ball, or behind it, or more than 45 degrees
// off the line to the goal says nothing sound about the aim: the swipe's own direction decides.
constexpr float kMinAimDepth = 0.25f;

bool StopsTheTurn(const std::string& tag) {
  return tag == "Player" || tag == "Obstacle" || tag == "Net" || tag == "Wall";
}

}  // namespace

Shoot::Shoot() {
  RegisterOperation("RestoreTrail", &Shoot::RestoreTrail);
}

void Shoot::Awake() {
  share = this;
  _cachedTrans = &transform();
}

void Shoot::Start() {
  // The engine's clock already runs 0.008 s physics steps and caps a frame at 0.2 s.
  if (CameraManager::share) _mainCam = CameraManager::share->_cameraMainComponent;
  orientation = engine::Screen::orientation();
  calculateFactors();
  EventChangeBallLimit.Raise(_ballControlLimit);
  reset();
  if (CameraManager::share) CameraManager::share->reset();
  if (GoalKeeper::share) GoalKeeper::share->reset();
  GoalDetermine::EventFinishShoot.Add(this, &Shoot::goalEvent);
  PlayInputs::setLevel();
}

void Shoot::OnDestroy() {
  GoalDetermine::EventFinishShoot.Remove(this, &Shoot::goalEvent);
  if (share == this) share = nullptr;
}

void Shoot::goalEvent(bool, Area) {
  _isShooting = false;
  _canControlBall = false;
}

void Shoot::calculateFactors() {
  screenHeight = static_cast<float>(engine::Screen::height());
  screenWidth = static_cast<float>(engine::Screen::width());
  factorLeftRight = factorLeftRightConstant / screenWidth;
  factorUp = factorUpConstant / screenHeight;
  factorDown = factorDownConstant / screenHeight;
  minDistance = screenHeight * 100.0f / 960.0f;
}

void Shoot::disableTouch() {
  StartCoroutine(DisableTouchAtFrameEnd());
}

engine::Routine Shoot::DisableTouchAtFrameEnd() {
  co_await engine::WaitForEndOfFrame();
  _enableTouch = false;
}

void Shoot::reset() {
  const float x = engine::Random::Range(_distanceMinX, _distanceMaxX);
  const float z = engine::Random::Range(_distanceMinZ, _distanceMaxZ);
  reset(-x, -z);
}

void Shoot::reset(float x, float z) {
  if (_effect) {
    // Moving the ball back to the spot must not draw a streak across the pitch.
    _effect->SetTime(0.0f);
    Invoke("RestoreTrail", 0.1f);
  }
  _ballPostitionX = x;
  EventChangeBallX.Raise(x);
  _ballPostitionZ = z;
  EventChangeBallZ.Raise(z);
  _isShoot = false;
  _canControlBall = true;
  _isShooting = true;

  _ball->SetVelocity(engine::Vec3::zero);
  _ball->SetAngularVelocity(engine::Vec3::zero);
  _cachedTrans->SetLocalRotation(glm::identity<engine::Quaternion>());
  _ballParent->SetLocalRotation(engine::QuatFromEuler({0.0f, AngleToGoal({x, 0.0f, z}), 0.0f}));
  _cachedTrans->SetPosition({x, kBallRestHeight, z});
  if (_ballTarget) {
    engine::Vector3 marker = _ballTarget->position();
    marker.x = 0.0f;
    _ballTarget->SetPosition(marker);
  }

  const float distance = std::fabs(_cachedTrans->localPosition().z);
  _zVelocity =
      engine::Mathf::Lerp(_speedMin, _speedMax, (distance - _distanceMinZ) / (_distanceMaxZ - _distanceMinZ));
  EventChangeSpeedZ.Raise(_zVelocity);
  EventDidPrepareNewTurn.Raise();
}

void Shoot::RestoreTrail() {
  if (_effect) _effect->SetTime(kTrailSeconds);
}

void Shoot::FixedUpdate() {
  ballVelocity = _ball->velocity();
  if (_ballShadow) {
    const engine::Vector3 p = _cachedTrans->position();
    _ballShadow->SetPosition({p.x, kShadowHeight, p.z});
  }
}

void Shoot::Update() {
  if (!_isShooting) return;
  // A new touch while a launched ball's swipe replays takes over as live steering where that is
  // open. Any other touch is recorded: before the launch it must never drop the swipe that is
  // about to shoot.
  const bool live = engine::Input::GetMouseButtonDown(0) && simulate && _isShoot && LiveSteeringOpen();
  if (!live) RecordSwipe();
  if (!simulate && !extraMove) return;
  if (simulate && !extraMove) ReplayStep();
  if (live) {
    extraMove = true;
    simulate = false;
    mousePos.clear();
    strokeStarts_.clear();
  }
  if (extraMove && LiveSteeringOpen()) LiveInput();
  ApplyFlightRules();
}

void Shoot::LateUpdate() {
  if (static_cast<float>(engine::Screen::height()) == screenHeight) return;
  orientation = engine::Screen::orientation();
  calculateFactors();
  if (CameraManager::share) CameraManager::share->reset();
}

void Shoot::RecordSwipe() {
  if (!_enableTouch || _isInTutorial) return;
  const engine::Vector3 pointer = engine::Input::mousePosition();
  if (engine::Input::GetMouseButtonDown(0)) {
    if (!simulate) {
      mousePos.clear();
      strokeStarts_.clear();
      step = 0;
      extraMove = false;
    }
    // A touch while a swipe replays is a stroke of its own, replayed after that swipe.
    strokeStarts_.push_back(mousePos.size());
    mousePos.push_back(pointer);
    recording_ = true;
  } else if (recording_ && engine::Input::GetMouseButton(0)) {
    mousePos.push_back(pointer);
  } else if (recording_ && engine::Input::GetMouseButtonUp(0)) {
    recording_ = false;
    if (!simulate) {
      step = 0;
      simulate = true;
    }
  }
}

void Shoot::ReplayStep() {
  // The ball leaves only once the kicker's foot is at it.
  if (!_isShoot && !PlayInputs::kickReady()) return;
  const size_t at = static_cast<size_t>(step);
  if (at >= mousePos.size()) {
    if (recording_) return;  // the finger is still drawing the next stroke
    simulate = false;
    step = 0;
    if (_isShoot) extraMove = false;
    return;
  }
  // A stroke is replayed once its finger has lifted, like the first.
  if (recording_ && at >= strokeStarts_.back()) return;
  if (at == 0 || std::find(strokeStarts_.begin(), strokeStarts_.end(), at) != strokeStarts_.end()) {
    beginPos = _prePos = _curPos = mousePos[at];
  } else {
    mouseMove(mousePos[at]);
  }
  ++step;
}

bool Shoot::LiveSteeringOpen() const {
  return PlayInputs::overShoot() || !PlayInputs::ballIsShot();
}

void Shoot::LiveInput() {
  const engine::Vector3 pointer = engine::Input::mousePosition();
  if (engine::Input::GetMouseButtonDown(0)) {
    beginPos = _prePos = _curPos = pointer;
  } else if (engine::Input::GetMouseButton(0)) {
    mouseMove(pointer);
  } else if (engine::Input::GetMouseButtonUp(0) && _isShoot) {
    extraMove = false;
  }
}

void Shoot::ApplyFlightRules() {
  if (!_isShoot) return;
  if (PullTowardAimPoint()) return;
  engine::Vector3 v = _ballParent->InverseTransformDirection(_ball->velocity());
  v.z = _zVelocity;
  _ball->SetVelocity(_ballParent->TransformDirection(v));
}

bool Shoot::PullTowardAimPoint() {
  if (!PlayInputs::precisionMode()) return false;
  const auto aim = PlayInputs::aimPoint();
  if (!aim) return false;
  const engine::Vector3 ball = _cachedTrans->position();
  const float shortBy = aim->z - ball.z;
  if (shortBy <= 0.05f || shortBy > 20.0f) return false;
  const float pull = glm::length(_ball->velocity()) * 0.05f * engine::Time::deltaTime();
  _ball->MovePosition(engine::Vec3Lerp(ball, *aim, pull));
  return true;
}

void Shoot::mouseMove(const engine::Vector3& p) {
  if (p == _curPos) return;
  _prePos = _curPos;
  _curPos = p;
  const engine::Vector3 swipe = _curPos - beginPos;
  if (!_isShoot) {
    if (swipe.y > 0.0f && glm::length(swipe) >= minDistance) Launch(swipe);
    return;
  }
  if (_canControlBall) Steer();
}

void Shoot::Launch(const engine::Vector3& swipe) {
  if (!_mainCam) return;
  const engine::Ray ray = _mainCam->ScreenPointToRay(_curPos);
  if (!engine::Physics::Raycast(ray, _hit, kRayLength) || _hit.transform == _cachedTrans) return;
  _isShoot = true;
  engine::Vector3 ground = _hit.point;
  ground.y = 0.0f;
  const engine::Vector3 local = _cachedTrans->InverseTransformPoint(ground);
  float vx = 0.0f;
  if (local.z >= kMinAimDepth && std::fabs(local.x) <= local.z) {
    const engine::Vector3 n = engine::SafeNormalize(local);
    // The lateral speed that makes the ball head for the touched point on the ground.
    vx = _zVelocity * std::tan((std::atan2(n.z, n.x) * -57.29578f + 90.0f) * 0.017453292f);
  } else {
    vx = _zVelocity * SwipeAimRatio(swipe);
  }
  _ball->SetVelocity(_ballParent->TransformDirection({vx, swipe.y * factorUp, _zVelocity}));
  _ball->SetAngularVelocity({0.0f, vx, 0.0f});
  EventShoot.Raise();
}

float Shoot::SwipeAimRatio(const engine::Vector3& swipe) const {
  // The swipe's direction laid on the ground from the ball: the ground point under the ball's screen
  // point moved one minimum swipe length that way. That point always lies ahead of the ball.
  engine::Vector3 from = _mainCam->WorldToScreenPoint(_cachedTrans->position());
  from.z = 0.0f;
  const engine::Vector3 way = engine::SafeNormalize(engine::Vector3(swipe.x, swipe.y, 0.0f));
  const engine::Ray ray = _mainCam->ScreenPointToRay(from + way * minDistance);
  const auto ground = PlaneCrossing(ray.origin, ray.direction, engine::Vec3::zero, engine::Vec3::up);
  if (!ground) return 0.0f;
  const engine::Vector3 local = _cachedTrans->InverseTransformPoint(*ground);
  return std::clamp(local.x / std::max(local.z, kMinAimDepth), -1.0f, 1.0f);
}

void Shoot::Steer() {
  if (_cachedTrans->position().z >= -_ballControlLimit) {
    _canControlBall = false;
    return;
  }
  const engine::Vector3 f = _curPos - _prePos;
  engine::Vector3 v = _ballParent->InverseTransformDirection(_ball->velocity());
  v.x += f.x * factorLeftRight * factorLeftRightMultiply;
  v.y += f.y * (f.y > 0.0f ? factorUp : factorDown);
  _ball->SetVelocity(_ballParent->TransformDirection(v));
  engine::Vector3 spin = _ball->angularVelocity();
  spin.y += f.x * factorLeftRight;
  _ball->SetAngularVelocity(spin);
}

void Shoot::OnCollisionEnter(const engine::Collision& collision) {
  const std::string& tag = collision.gameObject->tag();
  if (StopsTheTurn(tag)) {
    _isShooting = false;
    // The net swallows most of the ball's pace.
    if (tag == "Net") _ball->SetVelocity(_ball->velocity() / 3.0f);
  }
  EventOnCollisionEnter.Raise(collision);
}

}  // namespace freekick
