/*
 * Gives the hat kind its list, which GuiManager owns.
 */
#include "core/HatInfo.h"

#include "core/GuiManager.h"

namespace freekick {

HatInfo::Items& HatInfo::List() {
  return GuiManager::hats();
}

}  // namespace freekick
