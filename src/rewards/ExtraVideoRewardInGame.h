#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace freekick {

class ClockInGame;
class GameManager;
class LevelInfo;

// The offer at a level's start: a video to begin with 5 extra shots or 30 extra seconds. While it is
// open the in-game display is hidden and the countdown stops; closing it, by the grant or by cancel,
// starts the level again. It closes unseen on endless levels, on the first level, and when no video is
// ready.
class ExtraVideoRewardInGame : public engine::Behaviour {
 public:
  static constexpr float kClockOffDelay = 0.5f;

  engine::Text* currentAmountText = nullptr;
  engine::Text* extraAmountText = nullptr;
  engine::Text* extraTypeText = nullptr;
  engine::Text* infoText = nullptr;
  engine::Image* currentLabel = nullptr;
  engine::Button* rewardButton = nullptr;
  engine::Button* cancelButton = nullptr;
  engine::GameObject* inGamePanel = nullptr;
  GameManager* gm = nullptr;
  ClockInGame* clock = nullptr;
  // This offer asked for the video that is playing.
  bool active = false;

  ExtraVideoRewardInGame();

  void ActivePanel();
  void SetSkin();
  void DisableClock();
  void ShowVideoReward();
  void DisablePanel();
  void GetReward();

  // A level's limit as the offer shows it: its shots, or its seconds as minutes ":" seconds without
  // leading zeros (65 s is "1:5").
  static std::string CurrentAmount(const LevelInfo& level);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace freekick
