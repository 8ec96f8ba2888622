#include "scenes/Scenes.h"

#include "engine/core/Engine.h"
#include "scenes/DemoRenderScene.h"
#include "scenes/InitializeScene.h"

namespace freekick {

void RegisterScenes() {
  engine::SceneManager::Register("Initialize", 0, BuildInitializeScene);
  // Demo scenes are not part of the game's build order.
  engine::SceneManager::Register("DemoRender", -1, BuildDemoRenderScene);
  engine::SceneManager::Register("DemoSdk", -1, BuildDemoSdkScene);
}

}  // namespace freekick
