/*
 * Checks the current level once at scene start and, if it hides the keeper, disables the listed
 * renderers and deactivates the collider objects, skipping null entries.
 */
#include "play/HideGoalKeeper.h"

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "play/LevelManager.h"

namespace freekick {

void HideGoalKeeper::Start() {
  const LevelInfo* level = LevelManager::GetCurrentLevel();
  if (!level || !level->hideGoalKeeper) return;
  for (engine::Renderer* renderer : renderers) {
    if (renderer) renderer->SetEnabled(false);
  }
  for (engine::GameObject* object : colliders) {
    if (object) object->SetActive(false);
  }
}

}  // namespace freekick
