#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "physics/Area.h"

namespace engine {
class Animator;
class Rigidbody;
}  // namespace engine

namespace freekick {

// The goalkeeper: stands on the bisector of the shooting angle, feeds the dive animations with the
// predicted crossing point and starts the dive just in time.
class GoalKeeper : public engine::Behaviour {
 public:
  static inline GoalKeeper* share = nullptr;
  static inline engine::Event<> EventBallHitGK;

  GoalKeeper();

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void FixedUpdate() override;
  void Update() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  void placeGK();
  void reset();
  void PlayIdle();

  engine::Transform* _ball = nullptr;
  engine::Transform* _ballTarget = nullptr;
  // The posts whose angle with the ball the goalkeeper bisects.
  engine::Transform* _poleLeft = nullptr;
  engine::Transform* _poleRight = nullptr;
  float _weight = 1.0f;
  engine::Animator* _animator = nullptr;
  engine::Animator* _animatorSave = nullptr;
  bool isShot = false;
  bool isEvaluateTarget = true;
  bool updateParams = true;
  float _height = 0.0f;
  float _distance = 0.0f;
  float _direction = 0.0f;
  float _minDistance = 0.4f;
  float _maxDistance = 2.4f;
  float _minHeight = 0.3f;
  float _maxHeight = 1.8f;
  engine::Transform* _cachedTrans = nullptr;
  float _freeTime = 0.5f;
  float _freeTimeCount = 0.0f;
  float _predictFactor = 2.0f;
  float _startTime = 0.0f;
  float _delayFactor = 1.0f;
  float _goalKeeperZ = -0.5f;
  int updateFrame = 0;
  float _speedBall = 0.0f;
  float _jumpDuration = 1.0f;
  float _timeLeftForBallToReachEndPoint = 0.0f;
  bool _isJumped = true;
  bool _updateDirection = true;
  bool _isShootEnd = true;
  float trueLength = 0.0f;
  int _isTouchedTheBall = 1;

 private:
  void OnLaunch();
  void OnFinish(bool isGoal, Area area);
  void EvaluateTarget();
  void WriteParameters();
  void DecideDive();

  engine::Rigidbody* ballBody_ = nullptr;
  bool lengthPending_ = false;
};

}  // namespace freekick
