#include "meta/LoseLifes.h"

#include "core/GuiManager.h"
#include "core/SerializationManager.h"
#include "play/GameManager.h"

namespace freekick {

void LoseLifes::Start() {
  const bool endless = GameManager::currentLevel && GameManager::currentLevel->unlimited;
  // The shop's flag of the unlimited-lives period, read where the shop keeps it.
  const bool unlimitedLives = SerializationManager::ReadFileBool("fullLives24", false);
  if (endless || unlimitedLives) return;
  GuiManager::SetLives(GuiManager::lives() - 1);
}

}  // namespace freekick
