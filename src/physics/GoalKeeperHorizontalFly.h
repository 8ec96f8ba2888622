#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace engine {
class Animator;
}

namespace freekick {

class GoalKeeper;
class GoalKeeperClone;

// The dive control: moves the goalkeeper sideways during a dive so it covers the gap between the
// plain dive's reach and the predicted crossing point, up to the level's extra reach, and lets it
// slide on after the dive.
class GoalKeeperHorizontalFly : public engine::Behaviour {
 public:
  static inline GoalKeeperHorizontalFly* share = nullptr;
  static inline engine::Event<float> EventChangeFlyDistance;
  static inline engine::Event<bool> EventChangeIsAIControl;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Update() override;

  void reset();
  void MoveGKToLeft();
  void MoveGKToRight();
  void setFlyDistance(float distance);
  // Works out the dive's sideways move from where the goalkeeper stands now.
  void ComputeFlight();

  GoalKeeper* _goalKeeper = nullptr;
  engine::Animator* _animator = nullptr;
  GoalKeeperClone* _clone = nullptr;
  float _deltaDistance = 1.0f;
  bool _superGoalKeeper = false;
  bool _isShoot = false;
  // Share of the sideways move done at a normalised time of the dive.
  std::function<float(float)> _curve = [](float t) { return t; };
  bool _isAIControl = true;
  float deltaX = 0.0f;
  float beginX = 0.0f;
  float endX = 0.0f;
  float _postSaveMoveSpeed = 1.0f;
  float _postSaveMoveDuration = 1.0f;
  float _postSaveMoveDurationDeltaTime = 0.0f;
  float _sign = 1.0f;
  bool previousIsSaving = false;
  bool isSaving = false;
  bool justFinishSaving = false;
  float normalizedTime = 0.0f;
  float valX = 0.0f;

 private:
  void OnLaunch();
  void SetGoalKeeperX(float x);
  void Drift();
};

}  // namespace freekick
