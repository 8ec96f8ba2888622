#include "rewards/RouletteManager.h"

#include "core/SerializationManager.h"

namespace freekick {

int RouletteManager::tickets() {
  return SerializationManager::ReadFileInt("tickets", 0);
}

void RouletteManager::SetTickets(int value) {
  SerializationManager::SaveFile("tickets", value);
  NotifyTicketsChanged();
}

}  // namespace freekick
