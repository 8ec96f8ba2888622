#pragma once

#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace engine {
class Camera;
class Collider;
}  // namespace engine

namespace freekick {

// The camera rig: frames each turn from behind the ball, follows the ball after the launch and
// manages the field of view for portrait and landscape screens.
class CameraManager : public engine::Behaviour {
 public:
  static inline CameraManager* share = nullptr;
  static inline engine::Event<> EventReset;
  static inline engine::Event<> EventBeginIntroMovement;
  static inline engine::Event<> EventEndIntroMovement;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void LateUpdate() override;

  void reset();
  void turnOn();
  void turnOff();
  void updateCameraFOV();

  engine::GameObject* _cameraMain = nullptr;
  engine::GameObject* _cameraBack = nullptr;
  std::vector<engine::Camera*> _camerasMain;
  int _FOVportrait = 60;
  int _FOVlandscape = 60;
  bool isPortrait = true;
  engine::Camera* _cameraMainComponent = nullptr;
  engine::Collider* _colliderFullScreen = nullptr;
  float yBackCamera = 0.0f;
  float cameraMainDistanceToBall = 0.0f;
  float cameraMainY = 0.0f;
  bool _isCameraMoving = false;
  engine::Tween _tweenCamera;
  float testXZ = 1.0f;
  float testY = 0.0f;
  float _currentFOV = 60.0f;

  // How the follow feels, and what it keeps clear of (the scene's figures, standing at their
  // roots). A shot is plainly lost once the ball is past the goal line outside the mouth, higher than
  // `lostHeight`, or coming back; the camera then glides back to its resting place.
  struct Feel {
    float lookRate = 5.0f;  // per second: how fast the look catches up with the ball
    float returnSeconds = 0.6f;
    float goalHalfWidth = 3.66f;
    float goalHeight = 2.44f;
    float lostHeight = 5.0f;
    float figureHeight = 1.9f;
    float clearance = 0.9f;  // kept between the camera and the top of a figure
  };
  Feel feel;
  std::vector<engine::Transform*> figures;

  bool following() const { return lookAt_ != nullptr; }

 private:
  void OnLaunch();
  void ToRestingPlace();
  bool PlainlyLost() const;
  void GlideBack();
  void KeepClearOfFigures();
  // The point straight ahead of the resting camera at the ball's distance.
  engine::Vector3 RestingAim() const;

  engine::Transform* lookAt_ = nullptr;
  engine::Vector3 lookPoint_{0, 0, 0};
  engine::Vector3 restPlace_{0, 0, 0};
  engine::Quaternion restRotation_{1, 0, 0, 0};
  bool returning_ = false;
};

}  // namespace freekick
