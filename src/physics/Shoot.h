#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Screen.h"
#include "physics/Area.h"

namespace engine {
class Camera;
class Rigidbody;
class TrailRenderer;
}  // namespace engine

namespace freekick {

// The shot controller: sits on the ball, places it for every turn, records the player's swipe and
// replays it one point per frame to launch the ball, holds the forward speed during the replay and
// live steering, and lets the player bend the ball until it nears the goal.
class Shoot : public engine::Behaviour {
 public:
  static inline Shoot* share = nullptr;
  static inline engine::Event<> EventShoot;
  static inline engine::Event<float> EventChangeSpeedZ;
  static inline engine::Event<float> EventChangeBallZ;
  static inline engine::Event<float> EventChangeBallX;
  static inline engine::Event<float> EventChangeBallLimit;
  static inline engine::Event<const engine::Collision&> EventOnCollisionEnter;
  static inline engine::Event<> EventDidPrepareNewTurn;

  Shoot();

  void Awake() override;
  void Start() override;
  virtual void goalEvent(bool isGoal, Area area);
  void Update() override;
  virtual void reset();
  virtual void reset(float x, float z);

  void FixedUpdate() override;
  void LateUpdate() override;
  void OnDestroy() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  float BallPositionX() const { return _ballPostitionX; }
  void SetBallPositionX(float x) { _ballPostitionX = x; }
  float BallPositionZ() const { return _ballPostitionZ; }
  void SetBallPositionZ(float z) { _ballPostitionZ = z; }

  void enableTouch() { _enableTouch = true; }
  void disableTouch();
  void calculateFactors();
  void mouseMove(const engine::Vector3& p);

  float _ballControlLimit = 0.0f;
  engine::Transform* _goalKeeper = nullptr;
  engine::Transform* _ballTarget = nullptr;
  engine::Vector3 beginPos{0, 0, 0};
  bool _isShoot = false;
  float minDistance = 100.0f;
  engine::Rigidbody* _ball = nullptr;
  float factorUp = 0.012f;
  float factorDown = 0.003f;
  float factorLeftRight = 0.025f;
  float factorLeftRightMultiply = 0.8f;
  float _zVelocity = 24.0f;
  engine::Camera* _mainCam = nullptr;
  float factorUpConstant = 16.32f;
  float factorDownConstant = 5.76f;
  float factorLeftRightConstant = 15.04f;
  engine::Transform* _ballShadow = nullptr;
  float _speedMin = 18.0f;
  float _speedMax = 30.0f;
  float _distanceMinZ = 9.0f;
  float _distanceMaxZ = 23.0f;
  float _distanceMinX = -11.0f;
  float _distanceMaxX = 11.0f;
  bool _isShooting = true;
  bool _canControlBall = true;
  engine::Transform* _cachedTrans = nullptr;
  bool _enableTouch = false;
  float screenWidth = 0.0f;
  float screenHeight = 0.0f;
  engine::Vector3 _prePos{0, 0, 0};
  engine::Vector3 _curPos{0, 0, 0};
  engine::ScreenOrientation orientation = engine::ScreenOrientation::Portrait;
  engine::Transform* _ballParent = nullptr;
  engine::RaycastHit _hit{};
  bool _isInTutorial = false;
  engine::Vector3 ballVelocity{0, 0, 0};
  float _ballPostitionZ = -22.0f;
  float _ballPostitionX = 0.0f;
  engine::TrailRenderer* _effect = nullptr;
  bool extraMove = false;
  bool simulate = false;
  int step = 0;
  std::vector<engine::Vector3> mousePos;

 private:
  void RecordSwipe();
  void ReplayStep();
  bool LiveSteeringOpen() const;
  void LiveInput();
  void ApplyFlightRules();
  bool PullTowardAimPoint();
  void Launch(const engine::Vector3& swipe);
  // The lateral to forward speed ratio of a launch that follows the swipe's direction on the screen.
  float SwipeAimRatio(const engine::Vector3& swipe) const;
  void Steer();
  void RestoreTrail();
  engine::Routine DisableTouchAtFrameEnd();

  // Where each stroke of the recording begins: a touch made while a swipe replays is appended as a
  // stroke of its own, whose first point only sets the swipe's start.
  std::vector<size_t> strokeStarts_;
  // The finger that is down is being recorded.
  bool recording_ = false;
};

}  // namespace freekick
