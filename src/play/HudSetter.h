#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Time.h"
#include "play/LevelInfo.h"

namespace engine {
class Image;
class Text;
class Toggle;
}  // namespace engine

namespace freekick {

class ClockInGame;

// The play scene's heads-up display and result controller: score, star bars and the shots or time left
// during an attempt; 1.2 s after the rules end it, the win or lose screen (or first the continue offer).
// Endless levels show the score only and never a result.
class HudSetter : public engine::Behaviour {
 public:
  static constexpr float kFinishDelay = 1.2f;
  static constexpr float kFrozenTimeScale = engine::Time::kFrozenTimeScale;
  static constexpr int kGoalPhrase = 42;

  engine::GameObject* loadingPanel = nullptr;
  engine::GameObject* pausePanel = nullptr;
  engine::GameObject* winPanel = nullptr;
  engine::GameObject* losePanel = nullptr;
  engine::GameObject* extraRewardPanel = nullptr;

  engine::GameObject* timeLabel = nullptr;
  engine::GameObject* shootsLabel = nullptr;
  engine::Image* timeImage = nullptr;
  engine::Image* shootsImage = nullptr;
  engine::Text* time = nullptr;
  engine::Text* shoots = nullptr;
  engine::Text* score = nullptr;
  std::vector<engine::Image*> starsProgress;

  std::vector<engine::Toggle*> starsWin;
  std::vector<engine::Toggle*> starsLose;
  // One line per threshold: its text, with the check-mark image as the line's first child.
  std::vector<engine::Text*> targetsWin;
  std::vector<engine::Text*> targetsLose;
  // Each text's parent is the reward line shown or hidden.
  engine::Text* rewardSC = nullptr;
  engine::Text* rewardHC = nullptr;
  engine::Text* rewardTickets = nullptr;

  LevelInfo* currentLevel = nullptr;
  ClockInGame* clock = nullptr;
  // The continue offer was already made in this attempt.
  bool extra = false;

  // The attempt has ended and its result is pending or shown; the shot cycle prepares no new turn.
  static inline bool finish = false;

  // Raised when a result screen shows, with the result and the stars counted (scenario reports).
  static inline engine::Event<bool, int> OnShowResult;

  HudSetter();

  void SetScore();
  void WaitFinish();
  void Finish();
  void ShowWin();
  void ShowLose();
  void Pause();
  void Return();
  void Menu();
  void Restart();

  // The fill of star bar `index` for a score: bar 0 runs from 0 to the first threshold, bar 1 from the
  // first to the second, bar 2 from the second to the third; further bars stay empty.
  static float StarFill(const std::vector<int>& thresholds, size_t index, int score);
  // How many thresholds the score reached.
  static int StarCount(const std::vector<int>& thresholds, int score);

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  bool endless() const { return currentLevel && currentLevel->unlimited; }
  void ShowTargets(const std::vector<engine::Toggle*>& stars, const std::vector<engine::Text*>& lines);
  void ShowRewardLine(engine::Text* text, int amount, int shown);
  void SendResultEvents(const std::string& action);

  bool timeWarned_ = false;
  bool shootsWarned_ = false;
  // This attempt booked the level's first completion and its rewards.
  bool paidFirstCompletion_ = false;
};

}  // namespace freekick
