/*
 * Runs the scoring and turn rules of a level attempt. Awake installs two callbacks in PlayInputs
 * and starts the level through InitLevel, which resets the score and loads the shot or time limit.
 * From then on events drive it: SetLevel leads to LevelSetup, which places the ball before the
 * wall, and a finished shot leads to Goal, which takes a shot off and then adds points. Both
 * limits and the last star threshold end in OnFinish, which can be raised more than once in an
 * attempt.
 */
#include "play/GameManager.h"

#include <cmath>

#include "core/BallInfo.h"
#include "core/BootInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/physics/Rigidbody.h"
#include "physics/CameraManager.h"
#include "physics/GoalDetermine.h"
#include "physics/GoalKeeper.h"
#include "physics/GoalKeeperHorizontalFly.h"
#include "physics/GoalKeeperLevel.h"
#include "physics/PlayInputs.h"
#include "physics/Shoot.h"
#include "physics/SlowMotion.h"
#include "physics/Wall.h"
#include "play/ClockInGame.h"
#include "play/LevelManager.h"
#include "play/PlusScore.h"

namespace freekick {

BallInfo* GameManager::currentBall() {
  return BallInfo::GetSelected();
}

BootInfo* GameManager::currentBoots() {
  return BootInfo::GetSelected();
}

void GameManager::NotifyFinish() {
  OnFinish.Raise();
}

// The level's own shot limit is checked too, so a count of 0 on a level without one does not end
// the attempt.
void GameManager::SetCurrentShoots(int value) {
  currentShoots_ = value;
  if (currentShoots_ <= 0 && currentLevel && currentLevel->shoots > 0) NotifyFinish();
}

void GameManager::SetCurrentScore(int value) {
  int change = value - currentScore_;
  const BallInfo* ball = currentBall();
  // The factor scales the change, not the total: at 100 points, a call with 190 and a factor of
  // 1.5 turns 90 into 135 and stores 235.
  if (ball && ball->scoreFactor > 1.0f) {
    change = engine::Mathf::RoundToInt(ball->scoreFactor * static_cast<float>(change));
  }
  if (change > 0) PlusScore::SendScore(change);
  // A reduction is scaled as well, so a reset to 0 from 100 with factor 1.5 gives -150; the clamp
  // brings the resulting -50 back to 0.
  currentScore_ = std::max(0, currentScore_ + change);
  if (currentLevel && !currentLevel->starLevels.empty() && currentScore_ >= currentLevel->starLevels.back()) {
    NotifyFinish();
  }
}

int GameManager::AreaPoints(Area area) {
  switch (area) {
    case Area::Top:
      return 120;
    case Area::Left:
    case Area::Right:
      return 90;
    case Area::Normal:
      return 60;
    case Area::CornerLeft:
    case Area::CornerRight:
      return 150;
    case Area::None:
      break;
  }
  return 0;
}

void GameManager::Awake() {
  PlayInputs::setLevel = [] { SetLevel.Raise(); };
  PlayInputs::overShoot = [] {
    const BallInfo* ball = currentBall();
    const BootInfo* boots = currentBoots();
    return (ball && ball->overShoot) || (boots && boots->overShoot);
  };
  InitLevel();
}

void GameManager::InitLevel() {
  currentLevel = LevelManager::currentLevel;
  SetCurrentScore(0);
  if (!currentLevel) {
    engine::Log::Warning("GameManager: no level was chosen before the play scene started");
    extra = false;
    return;
  }
  // The bonus is added to the level's limit, so a level of 10 shots starts with 15 when extra is
  // set.
  if (currentLevel->shoots > 0) currentShoots_ = currentLevel->shoots + (extra ? kExtraShoots : 0);
  if (currentLevel->secs > 0) {
    if (ClockInGame* own = GetComponent<ClockInGame>()) clock = own;
    if (clock) {
      clock->secs = currentLevel->secs + (extra ? kExtraSecs : 0);
      clock->SetEnabled(true);
      clock->totalTime = std::chrono::seconds(clock->secs);
      clock->RestartTime();
    }
  }
  extra = false;
}

void GameManager::OnEnable() {
  SetLevel.Add(this, &GameManager::LevelSetup);
  if (clock) clock->OnFinishWait.Add(this, [] { NotifyFinish(); });
  GoalDetermine::EventFinishShoot.Add(this, &GameManager::Goal);
}

void GameManager::OnDisable() {
  SetLevel.Remove(this, &GameManager::LevelSetup);
  // The clock's handler is a lambda with no member function to name, so it is removed by its
  // owner.
  if (clock) clock->OnFinishWait.RemoveAll(this);
  GoalDetermine::EventFinishShoot.Remove(this, &GameManager::Goal);
}

void GameManager::Goal(bool isGoal, Area area) {
  if (!currentLevel) return;
  // The shot is counted before its points, so on the last shot OnFinish is raised while the score
  // still lacks this goal. Listeners must read the score later.
  if (currentLevel->shoots > 0) SetCurrentShoots(currentShoots_ - 1);
  if (!isGoal) return;
  const int points = GoalPoints(*currentLevel, area);
  if (points > 0) SetCurrentScore(currentScore_ + points);
}

int GameManager::GoalPoints(const LevelInfo& level, Area area) {
  // A goalFactor of 1 or more is the flat number of points for a goal and overrides both the
  // target rule and the area table.
  if (level.goalFactor >= 1) return level.goalFactor;
  if (level.dianasInGoal && level.scoreOnlyInDianas) return 0;
  return AreaPoints(area);
}

void GameManager::LevelSetup() {
  if (!currentLevel) return;
  const LevelInfo& level = *currentLevel;
  if (Shoot* shoot = Shoot::share) {
    if (level.randomPos) {
      shoot->reset();
    } else {
      const float x = engine::Mathf::Lerp(shoot->_distanceMinX, shoot->_distanceMaxX, level.posX);
      // The depth is negated before truncation, which goes toward zero: limits 10 and 25 with posZ
      // 0.5 give -17.5, stored as -17.
      const float z = -engine::Mathf::Lerp(shoot->_distanceMinZ, shoot->_distanceMaxZ, level.posZ);
      shoot->SetBallPositionX(std::trunc(x));
      shoot->SetBallPositionZ(std::trunc(z));
      shoot->reset(shoot->BallPositionX(), shoot->BallPositionZ());
    }
  }
  if (Wall* wall = Wall::share) {
    if (Shoot::share) {
      // The wall is set up from the ball's current position, so this has to follow the placement
      // above.
      wall->SetUp(level.wall, Shoot::share->_ball->transform().position());
    } else {
      wall->SetIsWall(level.wall);
    }
  }
  if (GoalKeeperHorizontalFly::share) GoalKeeperHorizontalFly::share->reset();
  if (GoalKeeper::share) GoalKeeper::share->reset();
  if (GoalDetermine::share) GoalDetermine::share->_goalCheck = false;
  if (CameraManager::share) CameraManager::share->reset();
  if (SlowMotion::share) SlowMotion::share->reset();
  if (GoalKeeperLevel::share) GoalKeeperLevel::share->setLevel(level.goalKeeperLevel);
}

}  // namespace freekick
