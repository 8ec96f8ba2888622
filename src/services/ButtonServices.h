#pragma once

#include "engine/core/Behaviour.h"

#include <string>

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace freekick {

// The menu's game-services buttons: sign in or out, the achievements and leaderboards screens, and
// the maker's other games. The two screen buttons show only while the SDK is initialized.
class ButtonServices : public engine::Behaviour {
 public:
  engine::GameObject* achievementsButtton = nullptr;
  engine::GameObject* leaderboardsButton = nullptr;
  // The sign-in button's caption says what a press will do.
  engine::Text* logInOutLabel = nullptr;
  std::string signInText;
  std::string signOutText;

  void ButtonLogInOut();
  void ButtonShowAchievements();
  void ButtonShowLeaderboards();
  void ButtonMoreGames();

  void Awake() override;
  void Update() override;
};

}  // namespace freekick
