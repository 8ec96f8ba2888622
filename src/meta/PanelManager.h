#pragma once

#include <array>
#include <string_view>

#include "core/ItemInfo.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace engine {
class GameObject;
}

namespace freekick {

// The map's overlay panels: the four offer panels and the three one-time hints. Any part of the game
// opens them by raising one of the static events, which do nothing while no map is live. On entry to
// the map it chooses which hint and whether the rating prompt follow the level just played.
class PanelManager : public engine::Behaviour {
 public:
  using DelegateHandler = engine::Event<>;
  static inline DelegateHandler ShowLivesPanel;
  static inline DelegateHandler ShowCoinsPanel;
  static inline DelegateHandler ShowHardCoinsPanel;
  static inline DelegateHandler ShowTicketsPanel;
  static inline DelegateHandler ShowCustomizeMsgPanel;
  static inline DelegateHandler ShowRouletteMsgPanel;
  // The catalog raises it as an item is unlocked, so it lives with the catalog.
  static inline DelegateHandler& CheckCustomize = ItemInfo::CheckCustomize;
  static inline DelegateHandler ShowCustomizeIfCan;
  static inline DelegateHandler ShowChangeControlMsgPanel;

  // Save-store flags of the one-time hints; once true never reset.
  static constexpr std::string_view kRouletteShowed = "RouletteShowed";
  static constexpr std::string_view kCustomizeShowed = "CustomizeShowed";
  static constexpr std::string_view kChangeControlShowed = "ChangeControlShowed";

  engine::GameObject* livesPanel = nullptr;
  engine::GameObject* coinsPanel = nullptr;
  engine::GameObject* hardCoinsPanel = nullptr;
  // Its parent is the roulette's screen: an item unlocked while that is open arms the deferred hint.
  engine::GameObject* ticketsPanel = nullptr;
  engine::GameObject* customizeMsgPanel = nullptr;
  engine::GameObject* rouletteMsgPanel = nullptr;
  engine::GameObject* changeControlMsgPanel = nullptr;
  bool canShowCustomize = false;

  void ShowLives();
  void ShowCoins();
  void ShowHardCoins();
  void ShowTickets();
  void ShowCustomizeMsg();
  void ShowRouletteMsg();
  void CheckShowCustomize();
  void ShowCustomizeIfCanShow();
  void ShowChangeControlMsg();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // The map's entry step, on the manager's first frame.
  void Start() override;

 private:
  struct Subscription {
    DelegateHandler* event;
    void (PanelManager::*operation)();
    const char* name;
  };
  static const std::array<Subscription, 9>& Subscriptions();
  // Shows `panel` the first time ever; false when the hint was already shown.
  static bool ShowOnce(std::string_view key, engine::GameObject* panel);
  void MapEntry();
};

}  // namespace freekick
