/*
 * Holds the difficulty table and applies a chosen level to the keeper, his sideways flight and
 * both animators. setLevel checks the level first and raises EventChangeLevel last, so listeners
 * find everything already switched. The keeper and the flight are reached through their share
 * pointers and are skipped if not yet awake.
 */
#include "physics/GoalKeeperLevel.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "physics/GoalKeeper.h"
#include "physics/GoalKeeperHorizontalFly.h"

namespace freekick {
namespace {

struct Row {
  float responsive;
  float flyDistance;
  float moveSpeed;
};

// The last level is deliberately weaker than the one before it.
constexpr Row kLevels[] = {
    {1.2f, 0.5f, 0.2f}, {1.5f, 0.9f, 0.5f}, {1.8f, 1.1f, 0.8f}, {2.1f, 1.2f, 1.1f}, {2.4f, 1.3f, 1.4f},
    {2.7f, 1.4f, 1.7f}, {3.0f, 1.5f, 2.0f}, {3.0f, 1.6f, 2.3f}, {3.2f, 1.7f, 2.6f}, {3.4f, 1.8f, 2.9f},
    {3.6f, 1.9f, 3.0f}, {3.8f, 2.0f, 3.0f}, {4.0f, 2.1f, 3.0f}, {3.0f, 1.1f, 2.6f},
};

// The two easiest levels decide later, so the keeper arrives late.
float DelayFactor(int level) {
  // GoalKeeper multiplies the dive's length by this: a dive of 1 second starts with at most 0.3
  // seconds left.
  if (level == 0) return 0.3f;
  if (level == 1) return 0.7f;
  return 1.0f;
}

void Swap(engine::Animator* animator, const std::vector<GoalKeeperLevel::Controller>& sets, int level,
          GoalKeeperLevel::Controller& current) {
  // A level without a set keeps the current controller. Negative levels must be stopped by the
  // caller, as setLevel does.
  if (level >= static_cast<int>(sets.size()) || !sets[static_cast<size_t>(level)]) return;
  current = sets[static_cast<size_t>(level)];
  if (animator) animator->SetController(current);
}

}  // namespace

GoalKeeperLevel::GoalKeeperLevel() {
  // LevelGK puts move speed before fly distance, the reverse of Row, so the order here matters:
  // level 0 becomes 1.2, 0.2, 0.5.
  for (const Row& row : kLevels) _levels.push_back({row.responsive, row.moveSpeed, row.flyDistance});
}

void GoalKeeperLevel::Awake() {
  share = this;
}

void GoalKeeperLevel::OnDestroy() {
  if (share == this) share = nullptr;
}

const LevelGK* GoalKeeperLevel::getLevelGK(int level) const {
  if (level < 0 || level >= static_cast<int>(_levels.size())) {
    engine::Log::Warning("Level " + std::to_string(level) +
                         " excceed tha max level : " + std::to_string(_levels.size()));
    return nullptr;
  }
  return &_levels[static_cast<size_t>(level)];
}

void GoalKeeperLevel::setLevel(int level) {
  const LevelGK* record = getLevelGK(level);
  if (!record) return;
  // The top level is never remembered: going from 5 to 13 and then to 3 leaves _previousLevel at
  // 5.
  if (_level != getMaxLevel()) _previousLevel = _level;
  _level = level;
  if (GoalKeeper::share) GoalKeeper::share->_delayFactor = DelayFactor(level);
  if (GoalKeeperHorizontalFly::share) GoalKeeperHorizontalFly::share->setFlyDistance(record->_flyDistance);
  Swap(_animator, _animatorControllers, level, _currentController);
  Swap(_animatorClone, _animatorControllerClones, level, _currentControllerClone);
  EventChangeLevel.Raise(*record, level);
}

}  // namespace freekick
