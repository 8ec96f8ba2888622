/*
 * Applies the current level to the scene once, in Start, so the level must be chosen before then;
 * with none chosen the objects stay as they were.
 */
#include "play/StadioSetter.h"

#include "engine/core/Engine.h"
#include "play/LevelManager.h"

namespace freekick {

void ShowOnly(const std::vector<engine::GameObject*>& objects, int index) {
  for (size_t i = 0; i < objects.size(); ++i) {
    // Null entries are skipped but still counted, so the other indices keep their meaning.
    if (objects[i]) objects[i]->SetActive(static_cast<int>(i) == index);
  }
}

void StadioSetter::Start() {
  const LevelInfo* level = LevelManager::GetCurrentLevel();
  if (!level) return;
  currentStadio = level->stadio;
  ShowOnly(stadios, currentStadio);
  if (dianasInGoal) dianasInGoal->SetActive(level->dianasInGoal);
  if (dianasOutGoal) dianasOutGoal->SetActive(level->dianasOutGoal);
  if (dianasInMovement) dianasInMovement->SetActive(level->dianasInMovement);
}

}  // namespace freekick
