/*
 * Ties scene names to the functions that fill a world for them, and joins rewards paid in play to
 * the map's reward pop-up. The registrations hand over callables that take a world. The three game
 * scenes hold build indices 0 to 2, while the demos share -1 and are told apart by name alone.
 * This has to run before a scene is asked for by name.
 */
#include "scenes/Scenes.h"

#include <string>

#include "engine/core/Engine.h"
#include "meta/RewardMsg.h"
#include "play/ServiceSeams.h"
#include "scenes/BoxTemplates.h"
#include "scenes/DemoCustomizeScene.h"
#include "scenes/DemoOffersDirector.h"
#include "scenes/DemoQuestsScene.h"
#include "scenes/DemoRenderScene.h"
#include "scenes/DemoRouletteScene.h"
#include "scenes/DemoServicesScene.h"
#include "scenes/GamePlayScene.h"
#include "scenes/InitializeScene.h"
#include "scenes/MapScene.h"
#include "scenes/PlayLayer.h"

namespace freekick {

void RegisterScenes() {
  RegisterBoxTemplates();
  engine::SceneManager::Register("Initialize", 0, BuildInitializeScene);
  engine::SceneManager::Register("Map", 1, BuildMapScene);
  engine::SceneManager::Register("GamePlay", 2, BuildGamePlayScene);
  // Demo scenes are not part of the game's build order.
  engine::SceneManager::Register("DemoRender", -1, BuildDemoRenderScene);
  engine::SceneManager::Register("DemoSdk", -1, BuildDemoSdkScene);
  engine::SceneManager::Register("DemoFreeKick", -1, BuildDemoFreeKickScene);
  // The builder can also take a level name, so a lambda narrows it to the one-argument form and
  // leaves the level at its default.
  engine::SceneManager::Register("DemoLevel", -1, [](engine::World& w) { BuildDemoLevelScene(w); });
  engine::SceneManager::Register("DemoSwipe", -1, BuildDemoSwipeScene);
  // One level in each stadium.
  const char* stadiumLevels[] = {"Level000", "Level015", "Level030", "Level045"};
  // The bound must match the array's length. The index goes into the name, so i = 2 gives
  // "DemoStadium2" with "Level030".
  for (int i = 0; i < 4; ++i) {
    const char* level = stadiumLevels[i];
    // The pointer is captured by value and points at a string literal, so it stays valid after
    // this function and its array are gone.
    engine::SceneManager::Register("DemoStadium" + std::to_string(i), -1,
                                   [level](engine::World& w) { BuildDemoLevelScene(w, level); });
  }
  engine::SceneManager::Register("DemoQuests", -1, BuildDemoQuestsScene);
  engine::SceneManager::Register("DemoRoulette", -1, BuildDemoRouletteScene);
  engine::SceneManager::Register("DemoMiniRoulette", -1, BuildDemoMiniRouletteScene);
  engine::SceneManager::Register("DemoCustomize", -1, BuildDemoCustomizeScene);
  engine::SceneManager::Register("DemoOffers", -1, BuildDemoOffersScene);
  engine::SceneManager::Register("DemoServices", -1, BuildDemoServicesScene);
  // Rewards paid in play show on the map's reward pop-up whenever one is open.
  ServiceSeams::ShowReward = [](int amount, ServiceSeams::rewardTypes type) {
    RewardMsg::ShowReward.Raise(amount, type);
  };
}

}  // namespace freekick
