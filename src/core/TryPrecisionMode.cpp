/*
 * Turns precision mode on through the static setter, which saves it and raises the change event,
 * then deactivates its own object.
 */
#include "core/TryPrecisionMode.h"

#include "core/SettingsManager.h"
#include "engine/core/GameObject.h"

namespace freekick {

void TryPrecisionMode::Awake() {
  RegisterOperation("ChangeMode", &TryPrecisionMode::ChangeMode);
}

void TryPrecisionMode::ChangeMode() {
  SettingsManager::SetPrecisionMode(true);
  gameObject().SetActive(false);
}

}  // namespace freekick
