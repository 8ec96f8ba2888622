/*
 * Toggles a list of objects by whether the life count is above zero, on enable and again at each
 * life-change event until disable.
 */
#include "meta/ShowWithLives.h"

#include "core/GuiManager.h"
#include "engine/core/GameObject.h"

namespace freekick {

void ShowWithLives::OnEnable() {
  SetSkin();
  GuiManager::OnChangeLives.Add(this, &ShowWithLives::SetSkin);
}

void ShowWithLives::OnDisable() {
  GuiManager::OnChangeLives.Remove(this, &ShowWithLives::SetSkin);
}

void ShowWithLives::SetSkin() {
  const bool show = GuiManager::lives() > 0;
  for (engine::GameObject* go : goes) {
    if (go) go->SetActive(show);
  }
}

}  // namespace freekick
