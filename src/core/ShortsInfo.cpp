/*
 * Gives the shared model-kind code the shorts list that GuiManager holds.
 */
#include "core/ShortsInfo.h"

#include "core/GuiManager.h"

namespace freekick {

ShortsInfo::Items& ShortsInfo::List() {
  return GuiManager::shorts();
}

}  // namespace freekick
