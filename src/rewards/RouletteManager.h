#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

namespace freekick {

class ItemInfo;
class MiniRoulette;
class PrizeInfo;
class Roulette;
class RouletterMarker;

// The roulette panel's controller, and the ticket balance.
// The balance is kept in the save store under "tickets", read on every access; a write saves at once
// and then raises OnTicketsChanged. Levels, the shop and video offers pay tickets in; a spin takes one.
// On the panel: a spin costs a ticket, a press anywhere stops whichever wheel works, and each wheel's end
// event resolves the sector under its pointer. Ball and boots prizes go through the mini roulette.
class RouletteManager : public engine::Behaviour {
 public:
  using EventHandler = engine::Event<>;
  using EventHandlerPrize = engine::Event<const PrizeInfo&>;

  static int tickets();
  static void SetTickets(int value);

  static inline EventHandler OnTicketsChanged;
  static inline EventHandlerPrize OnShowPrize;
  // After a prize went to the player: the prize and, for ball and boots, the item won.
  static inline engine::Event<const PrizeInfo&, const ItemInfo*> OnPrizeGranted;
  static void NotifyTicketsChanged() { OnTicketsChanged.Raise(); }
  static void NotifyShowPrize(const PrizeInfo& prize) { OnShowPrize.Raise(prize); }

  // The live panel's manager, from its creation to its destruction.
  static inline RouletteManager* instance = nullptr;

  Roulette* roulette = nullptr;
  RouletterMarker* marker = nullptr;
  MiniRoulette* miniRoulette = nullptr;
  RouletterMarker* miniMarker = nullptr;
  // Indexed by wheel sector number.
  std::vector<const PrizeInfo*> roulettePrizes;
  // Indexed by mini roulette slot number; rebuilt for each ball or boots prize.
  std::vector<ItemInfo*> miniRoulettePrizes;
  engine::GameObject* spinButton = nullptr;
  float delay = 1;
  engine::GameObject* miniRouletteObject = nullptr;
  // Plays the bad-luck sound; the audio source on the manager's own object.
  engine::AudioSource* aus = nullptr;

  void SpinRoulette();
  void StopRoulette();
  void StopMiniRoulette();
  void SpinMiniRoulette();
  void GetPrizeRoulette();
  void GetPrizeMiniRoulette();
  void ShowSpinButton();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

 private:
  // The prize under the wheel's pointer; null (and logged) when the sector has none.
  const PrizeInfo* SectorPrize() const;
  bool Busy() const;
};

}  // namespace freekick
