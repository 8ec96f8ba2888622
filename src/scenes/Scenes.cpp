#include "scenes/Scenes.h"

#include "engine/core/Engine.h"
#include "scenes/DemoRenderScene.h"
#include "scenes/GamePlayScene.h"
#include "scenes/InitializeScene.h"

namespace freekick {

void RegisterScenes() {
  engine::SceneManager::Register("Initialize", 0, BuildInitializeScene);
  engine::SceneManager::Register("GamePlay", 2, BuildGamePlayScene);
  // Demo scenes are not part of the game's build order.
  engine::SceneManager::Register("DemoRender", -1, BuildDemoRenderScene);
  engine::SceneManager::Register("DemoSdk", -1, BuildDemoSdkScene);
  engine::SceneManager::Register("DemoFreeKick", -1, BuildDemoFreeKickScene);
}

}  // namespace freekick
