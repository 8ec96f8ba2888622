/*
 * Connects the menu's service buttons to GameServicesManager and OutsideLinks. Update polls the
 * SDK and the shared connection flag every frame, so the buttons and the caption follow a sign-in
 * or sign-out without listening for events. The handlers do nothing with the game services while
 * no manager exists.
 */
#include "services/ButtonServices.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/sdk/Services.h"
#include "services/GameServicesManager.h"
#include "services/OutsideLinks.h"

namespace freekick {

void ButtonServices::Awake() {
  RegisterOperation("ButtonLogInOut", &ButtonServices::ButtonLogInOut);
  RegisterOperation("ButtonShowAchievements", &ButtonServices::ButtonShowAchievements);
  RegisterOperation("ButtonShowLeaderboards", &ButtonServices::ButtonShowLeaderboards);
  RegisterOperation("ButtonMoreGames", &ButtonServices::ButtonMoreGames);
}

void ButtonServices::Update() {
  const bool initialized = engine::sdk::Services::gameServices().isInitialized();
  for (engine::GameObject* button : {achievementsButtton, leaderboardsButton}) {
    // The comparison keeps SetActive to real changes, though this runs every frame; the label
    // below is treated the same way.
    if (button && button->activeSelf() != initialized) button->SetActive(initialized);
  }
  if (!logInOutLabel) return;
  const std::string& caption = GameServicesManager::isConnected ? signOutText : signInText;
  if (logInOutLabel->text() != caption) logInOutLabel->SetText(caption);
}

void ButtonServices::ButtonLogInOut() {
  GameServicesManager* manager = GameServicesManager::instance;
  if (!manager) return;
  if (GameServicesManager::isConnected) {
    manager->Logout();
  } else {
    manager->Login();
  }
}

void ButtonServices::ButtonShowAchievements() {
  if (GameServicesManager::instance) GameServicesManager::instance->ShowAchievements();
}

void ButtonServices::ButtonShowLeaderboards() {
  if (GameServicesManager::instance) GameServicesManager::instance->ShowLeaderboards();
}

void ButtonServices::ButtonMoreGames() {
  OutsideLinks::Open(OutsideLinks::MoreGamesPage());
  // Reported whether or not the page opened, and dropped unless the player is signed in.
  GameServicesManager::Report("Varlop");
}

}  // namespace freekick
