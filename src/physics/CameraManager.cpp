/*
 * Sets the main camera behind the ball for a turn; after a launch a tween moves it while
 * LateUpdate turns it toward a smoothed look point. Once the shot is lost, the ball is dropped as
 * the target and a second tween brings the camera home. The resting place computed by reset()
 * feeds both the first look point and the return, so it has to be set before a launch.
 */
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
  // The moving flag stays up until reset(), so further launches before then don't restart the
  // follow.
  if (_isCameraMoving || !_cameraMain || !Shoot::share) return;
  _isCameraMoving = true;
  lookAt_ = &Shoot::share->transform();
  // The look starts where the resting camera already looks and swings toward the ball from there.
  lookPoint_ = RestingAim();
  const engine::Vector3 ball = lookAt_->position();
  // The destination is fixed from the ball's place at launch and doesn't track its flight. A ball
  // at z = -20 with testXZ 0.5 sends the camera to z = -10.
  _tweenCamera =
      engine::Tween::Move(_cameraMain->transform(), {ball.x * testXZ, testY, ball.z * testXZ}, kFollowSeconds)
          .SetEase(engine::Ease::InOutSine);
  _currentFOV = static_cast<float>(_FOVportrait);
}

void CameraManager::LateUpdate() {
  if (!_cameraMain || (!lookAt_ && !returning_)) return;
  if (lookAt_ && PlainlyLost()) GlideBack();
  const engine::Vector3 target = lookAt_ ? lookAt_->position() : RestingAim();
  // Exponential smoothing keeps the catch-up speed independent of the frame rate: at rate 5, a
  // 0.02 s frame closes about 9.5% of the gap.
  const float catchUp = 1.0f - std::exp(-feel.lookRate * engine::Time::deltaTime());
  lookPoint_ = engine::Vec3Lerp(lookPoint_, target, catchUp);
  // This may raise the camera, so it comes before the rotation, which is taken from the camera's
  // final position.
  KeepClearOfFigures();
  engine::Transform& camera = _cameraMain->transform();
  // The smoothed look only approaches the resting aim, so the exact rotation is set when the
  // return tween ends.
  if (returning_ && !_tweenCamera.isActive()) {
    returning_ = false;
    camera.SetRotation(restRotation_);
    return;
  }
  camera.SetRotation(engine::QuatLookRotation(lookPoint_ - camera.position()));
}

bool CameraManager::PlainlyLost() const {
  const engine::Vector3 ball = lookAt_->position();
  const engine::Vector3 velocity = Shoot::share ? Shoot::share->ballVelocity : engine::Vec3::zero;
  const bool pastTheLine = ball.z > 0.0f;
  // With the default sizes and the margin, the mouth reaches 3.96 to each side and 2.74 up.
  const bool outsideTheMouth =
      std::fabs(ball.x) > feel.goalHalfWidth + 0.3f || ball.y > feel.goalHeight + 0.3f;
  return (pastTheLine && outsideTheMouth) || ball.y > feel.lostHeight || (!pastTheLine && velocity.z < -1.0f);
}

void CameraManager::GlideBack() {
  lookAt_ = nullptr;
  returning_ = true;
  // The follow tween may still be running and would compete with the return for the camera's
  // position.
  _tweenCamera.Kill();
  _tweenCamera = engine::Tween::Move(_cameraMain->transform(), restPlace_, feel.returnSeconds)
                     .SetEase(engine::Ease::InOutSine);
}

void CameraManager::KeepClearOfFigures() {
  engine::Transform& camera = _cameraMain->transform();
  engine::Vector3 p = camera.position();
  for (engine::Transform* figure : figures) {
    if (!figure || !figure->gameObject().activeInHierarchy()) continue;
    const engine::Vector3 feet = figure->position();
    const float across = glm::length(engine::Vector2(p.x - feet.x, p.z - feet.z));
    // Full clearance over the head, fading out a metre beyond the shoulders.
    const float over = 1.0f - engine::Mathf::Clamp01((across - 0.5f) / 1.0f);
    // Only the extra clearance fades with distance. With the defaults the floor above the feet is
    // 2.8 up to 0.5 across, 2.35 at 1.0 and 1.9 from 1.5 on.
    p.y = std::max(p.y, feet.y + feel.figureHeight + feel.clearance * over);
  }
  camera.SetPosition(p);
}

engine::Vector3 CameraManager::RestingAim() const {
  return restPlace_ + (restRotation_ * engine::Vec3::forward) * cameraMainDistanceToBall;
}

void CameraManager::reset() {
  // Stopped before the camera is placed, or a running tween would pull it away again.
  _tweenCamera.Kill();
  lookAt_ = nullptr;
  returning_ = false;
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
  // The goal centre is the origin. For a ball at z = -20 and a distance of 5, towardGoal is +z and
  // the camera stands at z = -25.
  engine::Vector3 place = ball - towardGoal * cameraMainDistanceToBall;
  place.y = cameraMainY;
  const engine::Quaternion facing = engine::QuatFromEuler({kRestingPitch, AngleToGoal(ball), 0.0f});
  restPlace_ = place;
  restRotation_ = facing;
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
