#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "physics/Area.h"
#include "play/LevelInfo.h"

namespace freekick {

class BallInfo;
class BootInfo;
class ClockInGame;

// The rules of one level attempt: the shots or the countdown, the set-up of every turn, the score of
// every shot, and the end of the attempt. Nearly all of it is static and outlives the scene, which is
// why every level start resets it.
class GameManager : public engine::Behaviour {
 public:
  static constexpr int kExtraShoots = 5;
  static constexpr int kExtraSecs = 30;

  // The level being played: the registry's choice, taken at level start.
  static inline LevelInfo* currentLevel = nullptr;
  // The next level start grants 5 more shots or 30 more seconds; every level start clears it.
  static inline bool extra = false;

  static inline engine::Event<> SetLevel;
  static inline engine::Event<> OnFinish;

  // Shots left. Reaching 0 on a shot-limited level ends the attempt.
  static int currentShoots() { return currentShoots_; }
  static void SetCurrentShoots(int value);
  // The attempt's score, never below 0. Callers add points as SetCurrentScore(currentScore() + points):
  // the change is multiplied by the worn ball's factor, shown when positive, and reaching the last star
  // threshold ends the attempt.
  static int currentScore() { return currentScore_; }
  static void SetCurrentScore(int value);
  static void NotifyFinish();

  static BallInfo* currentBall();
  static BootInfo* currentBoots();

  // The countdown; replaced at level start by the one on this object when the level is timed.
  ClockInGame* clock = nullptr;

  void InitLevel();
  void LevelSetup();
  void Goal(bool isGoal, Area area);

  // Points of a goal in each area when the level scores by area.
  static int AreaPoints(Area area);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  static inline int currentShoots_ = 0;
  static inline int currentScore_ = 0;
};

}  // namespace freekick
