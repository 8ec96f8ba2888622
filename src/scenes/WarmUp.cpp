#include "scenes/WarmUp.h"

#include "core/GuiManager.h"
#include "core/SerializationManager.h"
#include "engine/core/World.h"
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
}

}  // namespace freekick
