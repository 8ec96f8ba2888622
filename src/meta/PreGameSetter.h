#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace engine {
class GameObject;
class Text;
class Toggle;
}  // namespace engine

namespace freekick {

class LevelInfo;

// The pre-game screen: a level's title, star targets, first-completion rewards and limit, and the
// Play button that starts it. Opening it makes its level the current one. Any part of the map opens it
// by raising OpenPreGame with a level.
class PreGameSetter : public engine::Behaviour {
 public:
  using DelegateHandlerLevel = engine::Event<LevelInfo*>;
  static inline DelegateHandlerLevel OpenPreGame;

  engine::GameObject* loadingPanel = nullptr;
  engine::GameObject* panel = nullptr;
  engine::Text* levelName = nullptr;
  std::vector<engine::Toggle*> stars;
  engine::Text* targets = nullptr;
  engine::Text* rewardSC = nullptr;
  engine::Text* rewardHC = nullptr;
  engine::Text* rewardTickets = nullptr;
  engine::Text* rewardMsg = nullptr;
  engine::GameObject* videoRewardButton = nullptr;
  engine::GameObject* obtained = nullptr;
  bool isActive = false;

  // The title: phrase 40 and the level's number for a story level, phrase 41 for an event level.
  static std::string Title(const LevelInfo& level);
  // The star targets, one "-" line per threshold.
  static std::string Targets(const LevelInfo& level);
  // The limit: phrase 44 with the shots, or phrase 43 with the seconds on a timed level.
  static std::string Limit(const LevelInfo& level);

  void SetSkin(LevelInfo* level);
  void PlayButton();
  void PlayVideoReward();
  void GetReward();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
};

}  // namespace freekick
