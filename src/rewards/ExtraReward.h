#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace freekick {

class GameManager;
class HudSetter;

// The continue offer of a lost attempt: with the game almost frozen, a video buys 5 more shots or 30
// more seconds and the attempt goes on with its score; declining goes to the lose screen. The result
// screen opens it at most once per attempt.
class ExtraReward : public engine::Behaviour {
 public:
  static constexpr int kTimeTitle = 57;
  static constexpr int kShotsTitle = 58;
  static constexpr int kShotsMsg = 103;
  static constexpr int kTimeMsg = 104;

  engine::Text* title = nullptr;
  engine::Text* extraAmountText = nullptr;
  engine::Text* extraTypeText = nullptr;
  engine::Text* msg = nullptr;
  engine::Button* rewardButton = nullptr;
  engine::Button* continueButton = nullptr;
  int extraShots = 5;
  int extraTime = 30;
  HudSetter* hud = nullptr;
  GameManager* gm = nullptr;
  // This offer asked for the video that is playing: a video somebody else asked for pays nothing here.
  bool active = false;

  void SetText();
  void RewardVideo();
  void Continue();
  void OnGetReward();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace freekick
