#include "meta/PanelManager.h"

#include <array>

#include "core/SerializationManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "play/LevelInfo.h"
#include "play/LevelManager.h"
#include "rewards/RouletteManager.h"
#include "services/RateMeManager.h"

namespace freekick {

// Each event with the operation that answers it, in the order they are subscribed. The operations
// also serve the panels' authored controls by name.
const std::array<PanelManager::Subscription, 9>& PanelManager::Subscriptions() {
  static const std::array<Subscription, 9> table{{
      {&ShowLivesPanel, &PanelManager::ShowLives, "ShowLives"},
      {&ShowCoinsPanel, &PanelManager::ShowCoins, "ShowCoins"},
      {&ShowHardCoinsPanel, &PanelManager::ShowHardCoins, "ShowHardCoins"},
      {&ShowTicketsPanel, &PanelManager::ShowTickets, "ShowTickets"},
      {&ShowCustomizeMsgPanel, &PanelManager::ShowCustomizeMsg, "ShowCustomizeMsg"},
      {&ShowRouletteMsgPanel, &PanelManager::ShowRouletteMsg, "ShowRouletteMsg"},
      {&CheckCustomize, &PanelManager::CheckShowCustomize, "CheckShowCustomize"},
      {&ShowCustomizeIfCan, &PanelManager::ShowCustomizeIfCanShow, "ShowCustomizeIfCanShow"},
      {&ShowChangeControlMsgPanel, &PanelManager::ShowChangeControlMsg, "ShowChangeControlMsg"},
  }};
  return table;
}

void PanelManager::Awake() {
  for (const Subscription& s : Subscriptions()) RegisterOperation(s.name, s.operation);
}

void PanelManager::OnEnable() {
  for (const Subscription& s : Subscriptions()) s.event->Add(this, s.operation);
}

void PanelManager::OnDisable() {
  for (const Subscription& s : Subscriptions()) s.event->Remove(this, s.operation);
}

void PanelManager::Start() {
  MapEntry();
}

namespace {

// The levels after which the rating prompt is offered, by a plain substring test on the level id: with
// ids "Level" + three digits, the fourth to the twenty-first level.
constexpr std::array<std::string_view, 18> kRateAfter{"003", "004", "005", "006", "007", "008",
                                                      "009", "010", "011", "012", "013", "014",
                                                      "015", "016", "017", "018", "019", "020"};

bool Contains(const std::string& text, std::string_view part) {
  return text.find(part) != std::string::npos;
}

}  // namespace

// Runs once each time the map scene is loaded, after the level just played (the current level).
void PanelManager::MapEntry() {
  if (RouletteManager::tickets() >= 1) ShowRouletteMsg();
  const LevelInfo* level = LevelManager::currentLevel;
  if (level && Contains(level->levelId, "002")) ShowCustomizeMsg();
  if (!level) return;
  for (std::string_view id : kRateAfter) {
    if (Contains(level->levelId, id)) {
      if (RateMeManager::instance) RateMeManager::instance->ShowRate();
      return;
    }
  }
}

namespace {

void Activate(engine::GameObject* panel) {
  if (panel) panel->SetActive(true);
}

}  // namespace

void PanelManager::ShowLives() {
  Activate(livesPanel);
}

void PanelManager::ShowCoins() {
  Activate(coinsPanel);
}

void PanelManager::ShowHardCoins() {
  Activate(hardCoinsPanel);
}

void PanelManager::ShowTickets() {
  Activate(ticketsPanel);
}

// The flag is written before the panel opens, so a hint is never shown twice even if opening it
// raises something that asks again.
bool PanelManager::ShowOnce(std::string_view key, engine::GameObject* panel) {
  if (SerializationManager::ReadFileBool(key, false)) return false;
  SerializationManager::SaveFile(key, true);
  Activate(panel);
  return true;
}

void PanelManager::ShowCustomizeMsg() {
  if (ShowOnce(kCustomizeShowed, customizeMsgPanel)) canShowCustomize = false;
}

void PanelManager::ShowRouletteMsg() {
  ShowOnce(kRouletteShowed, rouletteMsgPanel);
}

void PanelManager::ShowChangeControlMsg() {
  ShowOnce(kChangeControlShowed, changeControlMsgPanel);
}

void PanelManager::CheckShowCustomize() {
  engine::Transform* container = ticketsPanel ? ticketsPanel->transform().parent() : nullptr;
  if (container && container->gameObject().activeSelf()) canShowCustomize = true;
}

void PanelManager::ShowCustomizeIfCanShow() {
  if (canShowCustomize) ShowCustomizeMsg();
}

}  // namespace freekick
