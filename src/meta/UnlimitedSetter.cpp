/*
 * Makes a button start the configured level: it records the level as current, requests the
 * GamePlay scene and reports the play. Without a level it only logs a warning.
 */
#include "meta/UnlimitedSetter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "play/LevelManager.h"
#include "services/AnalyticsManager.h"

namespace freekick {

void UnlimitedSetter::Awake() {
  button = GetComponent<engine::Button>();
  if (button) button->onClick.Add(this, &UnlimitedSetter::ActionButton);
}

void UnlimitedSetter::ActionButton() {
  if (!level) {
    engine::Log::Warning("UnlimitedSetter: no endless level is set");
    return;
  }
  // Stored ahead of the load request, so the choice is in place when the scene starts.
  LevelManager::currentLevel = level;
  engine::SceneManager::LoadScene("GamePlay");
  if (AnalyticsManager::instance) AnalyticsManager::instance->SendEvent("Play", level->levelId, "", -1);
}

}  // namespace freekick
