/*
 * Adds up the stars of the registry's levels and the listed events in a shared static, then prints
 * the total if a label is set.
 */
#include "meta/StarsSetter.h"

#include <string>

#include "engine/ui/Text.h"
#include "play/LevelManager.h"

namespace freekick {

void StarsSetter::OnEnable() {
  SetSkin();
}

void StarsSetter::SetSkin() {
  stars = 0;
  for (const auto& level : LevelManager::levels()) stars += level->starAmount();
  for (const LevelInfo* level : events) {
    if (level) stars += level->starAmount();
  }
  if (label) label->SetText(std::to_string(stars));
}

}  // namespace freekick
