#include "scenes/Scenes.h"

#include "engine/core/Engine.h"
#include "scenes/InitializeScene.h"
#include "scenes/MapScene.h"

namespace freekick {

void RegisterScenes() {
  engine::SceneManager::Register("Initialize", 0, BuildInitializeScene);
  engine::SceneManager::Register("Map", 1, BuildMapScene);
}

}  // namespace freekick
