#include "scenes/Scenes.h"

#include "engine/core/Engine.h"
#include "scenes/InitializeScene.h"

namespace freekick {

void RegisterScenes() {
  engine::SceneManager::Register("Initialize", 0, BuildInitializeScene);
}

}  // namespace freekick
