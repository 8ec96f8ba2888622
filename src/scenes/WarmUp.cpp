#include "scenes/WarmUp.h"

#include "core/GuiManager.h"
#include "core/SerializationManager.h"
#include "engine/core/World.h"
#include "engine/web/WebSystem.h"
#include "quests/QuestManager.h"

namespace freekick {

void WarmUpLoads(engine::World& world) {
  SerializationManager::Preload([&world] { world.LoadCheckpoint(); });
  // The quests' items come from these catalogs; one at a time keeps each piece small.
  GuiManager::balls();
  world.LoadCheckpoint();
  GuiManager::boots();
  world.LoadCheckpoint();
  GuiManager::equipations();
  world.LoadCheckpoint();
  GuiManager::skins();
  world.LoadCheckpoint();
  GuiManager::hats();
  world.LoadCheckpoint();
  GuiManager::shorts();
  world.LoadCheckpoint();
  QuestManager::quests();
  world.LoadCheckpoint();
  // The web client's thread (and libcurl's set-up, when a window has not begun it ahead), made once
  // for the world; the map's first Start asks for a sheet.
  world.System<engine::WebSystem>();
  world.LoadCheckpoint();
}

}  // namespace freekick
