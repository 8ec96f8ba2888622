/*
 * Registers Load under a name in Awake, because Start schedules it by that name through Invoke.
 */
#include "meta/LoadNext.h"

#include "engine/core/SceneManager.h"

namespace freekick {

void LoadNext::Awake() {
  RegisterOperation("Load", &LoadNext::Load);
}

void LoadNext::Start() {
  if (auto_) Invoke("Load", time);
}

void LoadNext::Load() {
  engine::SceneManager::LoadScene(sceneName);
}

}  // namespace freekick
