#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "physics/LevelGK.h"

namespace engine {
class Animator;
struct AnimatorController;
}  // namespace engine

namespace freekick {

// The goalkeeper's difficulty: fourteen levels, each with its dive reach and animation sets.
class GoalKeeperLevel : public engine::Behaviour {
 public:
  using Controller = std::shared_ptr<const engine::AnimatorController>;
  static inline GoalKeeperLevel* share = nullptr;
  static inline engine::Event<const LevelGK&, int> EventChangeLevel;

  GoalKeeperLevel();

  void Awake() override;
  void OnDestroy() override;

  void setLevel(int level);
  // The level's record, or nothing (with a warning) past the last level.
  const LevelGK* getLevelGK(int level) const;
  int getMaxLevel() const { return static_cast<int>(_levels.size()) - 1; }

  std::vector<LevelGK> _levels;
  std::vector<Controller> _animatorControllers;
  std::vector<Controller> _animatorControllerClones;
  float _responsiveIncrease = 0.5f;
  float _moveSpeedIncrease = 0.5f;
  float _flyDistanceIncrease = 0.5f;
  float _responsive = 1.0f;
  float _moveSpeed = 1.0f;
  float _flyDistance = 0.5f;
  engine::Animator* _animator = nullptr;
  engine::Animator* _animatorClone = nullptr;
  Controller _currentController;
  Controller _currentControllerClone;
  int _level = 0;
  int _previousLevel = 0;
};

}  // namespace freekick
