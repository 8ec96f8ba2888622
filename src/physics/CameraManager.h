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

 private:
  void OnLaunch();
  void ToRestingPlace();

  engine::Transform* lookAt_ = nullptr;
};

}  // namespace freekick
