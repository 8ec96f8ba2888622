/*
 * Passes the scene name it is given straight to the scene manager.
 */
#include "meta/LoadScene.h"

#include "engine/core/SceneManager.h"

namespace freekick {

void LoadScene::LoadSceneName(const std::string& sceneName) {
  engine::SceneManager::LoadScene(sceneName);
}

}  // namespace freekick
