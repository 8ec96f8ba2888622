#include "physics/CameraManager.h"

#include "engine/core/Engine.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "physics/Shoot.h"
#include "physics/ShotGeometry.h"

namespace freekick {
namespace {

constexpr float kRestingPitch = 6.0f;
constexpr float kFollowSeconds = 3.0f;

}  // namespace

void CameraManager::Awake() {
  share = this;
  if (_cameraMain) _cameraMainComponent = _cameraMain->GetComponent<engine::Camera>();
}

void CameraManager::Start() {
  updateCameraFOV();
  Shoot::EventShoot.Add(this, &CameraManager::OnLaunch);
}

void CameraManager::OnDestroy() {
  Shoot::EventShoot.Remove(this, &CameraManager::OnLaunch);
  if (share == this) share = nullptr;
}

void CameraManager::OnLaunch() {
  if (_isCameraMoving || !_cameraMain || !Shoot::share) return;
  _isCameraMoving = true;
  lookAt_ = &Shoot::share->transform();
  const engine::Vector3 ball = lookAt_->position();
  _tweenCamera = engine::Tween::Move(_cameraMain->transform(), {ball.x * testXZ, testY, ball.z * testXZ},
                                     kFollowSeconds);
  _currentFOV = static_cast<float>(_FOVportrait);
}

void CameraManager::LateUpdate() {
  if (lookAt_ && _cameraMain) _cameraMain->transform().LookAt(*lookAt_);
}

void CameraManager::reset() {
  _tweenCamera.Kill();
  lookAt_ = nullptr;
  _isCameraMoving = false;
  updateCameraFOV();
  ToRestingPlace();
  EventReset.Raise();
}

void CameraManager::updateCameraFOV() {
  isPortrait = engine::Screen::height() > engine::Screen::width();
  const int fov = isPortrait ? _FOVportrait : _FOVlandscape;
  for (engine::Camera* camera : _camerasMain) {
    if (camera && !camera->orthographic()) camera->SetFieldOfView(static_cast<float>(fov));
  }
  _currentFOV = static_cast<float>(fov);
}

void CameraManager::ToRestingPlace() {
  if (!_cameraMain || !Shoot::share) return;
  // The turn's spot, not the ball, which may be in flight when the screen turns.
  const engine::Vector3 ball{Shoot::share->BallPositionX(), 0.0f, Shoot::share->BallPositionZ()};
  const engine::Vector3 towardGoal = engine::SafeNormalize(-engine::Vector3(ball.x, 0.0f, ball.z));
  engine::Vector3 place = ball - towardGoal * cameraMainDistanceToBall;
  place.y = cameraMainY;
  const engine::Quaternion facing = engine::QuatFromEuler({kRestingPitch, AngleToGoal(ball), 0.0f});
  _cameraMain->transform().SetPosition(place);
  _cameraMain->transform().SetRotation(facing);
  if (_cameraBack) {
    _cameraBack->transform().SetPosition({place.x, yBackCamera, place.z});
    _cameraBack->transform().SetRotation(facing);
  }
}

void CameraManager::turnOn() {
  if (_cameraMain) _cameraMain->SetActive(true);
}

void CameraManager::turnOff() {
  if (_cameraMain) _cameraMain->SetActive(false);
}

}  // namespace freekick
