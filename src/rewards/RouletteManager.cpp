/*
 * Runs a spin from ticket to prize. SpinRoulette takes a ticket and sets the wheel working, a
 * press clears that flag, and the wheel's end event calls GetPrizeRoulette. Simple prizes are
 * granted there; ball and boots prizes open the mini roulette, whose own end event leads to
 * GetPrizeMiniRoulette. The spin button stays hidden from the start of a spin until a delayed
 * ShowSpinButton, which both endings schedule.
 */
#include "rewards/RouletteManager.h"

#include "core/GuiManager.h"
#include "core/SerializationManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "meta/PanelManager.h"
#include "rewards/MiniRoulette.h"
#include "rewards/PrizeInfo.h"
#include "rewards/Roulette.h"
#include "rewards/RouletterMarker.h"
#include "services/AnalyticsManager.h"

namespace freekick {
namespace {

bool WonThroughMiniRoulette(const PrizeInfo& prize) {
  return prize.prizeType == PrizeInfo::prizeTypes::ball || prize.prizeType == PrizeInfo::prizeTypes::boots;
}

}  // namespace

int RouletteManager::tickets() {
  return SerializationManager::ReadFileInt("tickets", 0);
}

void RouletteManager::SetTickets(int value) {
  SerializationManager::SaveFile("tickets", value);
  NotifyTicketsChanged();
}

void RouletteManager::Awake() {
  instance = this;
  aus = GetComponent<engine::AudioSource>();
  // Invoke calls by name, so these strings must match the ones passed to it.
  RegisterOperation("SpinRoulette", &RouletteManager::SpinRoulette);
  RegisterOperation("SpinMiniRoulette", &RouletteManager::SpinMiniRoulette);
  RegisterOperation("ShowSpinButton", &RouletteManager::ShowSpinButton);
}

void RouletteManager::OnEnable() {
  Roulette::OnEndRoulette.Add(this, &RouletteManager::GetPrizeRoulette);
  MiniRoulette::OnEndRoulette.Add(this, &RouletteManager::GetPrizeMiniRoulette);
  // A panel closed before its delayed call brought the button back must not come back without it.
  if (!Busy()) ShowSpinButton();
}

void RouletteManager::OnDisable() {
  Roulette::OnEndRoulette.Remove(this, &RouletteManager::GetPrizeRoulette);
  MiniRoulette::OnEndRoulette.Remove(this, &RouletteManager::GetPrizeMiniRoulette);
  PanelManager::ShowCustomizeIfCan.Raise();
}

void RouletteManager::OnDestroy() {
  // Another manager may have taken over instance in its Awake; that one must not be cleared.
  if (instance == this) instance = nullptr;
}

void RouletteManager::Update() {
  if (!engine::Input::GetMouseButtonDown(0)) return;
  // One press goes to both wheels; the stop does nothing on a wheel that isn't working.
  StopRoulette();
  StopMiniRoulette();
}

bool RouletteManager::Busy() const {
  // A stop clears work while the wheel still has slowing steps to make, so spinning is tested too.
  const bool wheel = roulette && (roulette->work || roulette->spinning);
  const bool mini = miniRouletteObject && miniRouletteObject->activeSelf();
  return wheel || mini;
}

void RouletteManager::SpinRoulette() {
  if (tickets() <= 0) {
    PanelManager::ShowTicketsPanel.Raise();
    return;
  }
  // Hidden before the ticket is taken, so the button can't start a second spin while this one
  // runs.
  if (spinButton) spinButton->SetActive(false);
  SetTickets(tickets() - 1);
  if (roulette) roulette->work = true;
  if (AnalyticsManager* analytics = AnalyticsManager::instance)
    analytics->SendEvent("Roulette", "Spin", "", -1);
}

void RouletteManager::StopRoulette() {
  // This only asks for the stop; the prize is settled later, when OnEndRoulette arrives.
  if (roulette && roulette->work) roulette->work = false;
}

void RouletteManager::StopMiniRoulette() {
  if (miniRoulette && miniRoulette->work) miniRoulette->work = false;
}

void RouletteManager::SpinMiniRoulette() {
  if (miniRoulette) miniRoulette->work = true;
}

const PrizeInfo* RouletteManager::SectorPrize() const {
  // A missing marker gives -1, which fails the range check like any other bad sector.
  const int sector = marker ? marker->currentSector : -1;
  if (sector < 0 || sector >= static_cast<int>(roulettePrizes.size()) || !roulettePrizes[sector]) {
    engine::Log::Warning("Roulette: no prize for sector " + std::to_string(sector));
    return nullptr;
  }
  return roulettePrizes[sector];
}

void RouletteManager::GetPrizeRoulette() {
  const PrizeInfo* prize = SectorPrize();
  if (!prize) {
    // Even without a prize the button has to come back, or the panel would offer no further spin.
    Invoke("ShowSpinButton", delay);
    return;
  }
  const bool mini = WonThroughMiniRoulette(*prize);
  // Shown first, so the tiles are live and listening when the prize raises OnSetSkin.
  if (mini && miniRouletteObject) miniRouletteObject->SetActive(true);
  prize->GetPrize();
  if (mini) {
    if (miniRoulette) miniRoulette->work = true;
    // The button stays hidden here, as GetPrizeMiniRoulette schedules its return.
    return;
  }
  // Raised after GetPrize, so listeners already see the new balance. Bad luck is reported as well,
  // but opens no pop-up.
  OnPrizeGranted.Raise(*prize, nullptr);
  if (prize->prizeType == PrizeInfo::prizeTypes::badLuck) {
    Invoke("ShowSpinButton", delay);
    if (aus) aus->Play();
    return;
  }
  NotifyShowPrize(*prize);
  Invoke("ShowSpinButton", delay);
}

void RouletteManager::GetPrizeMiniRoulette() {
  const int slot = miniMarker ? miniMarker->currentSector : -1;
  if (slot >= 0 && slot < static_cast<int>(miniRoulettePrizes.size())) {
    // Set before GetItem, which unlocks whatever currentItem points to, and before the pop-up
    // reads it.
    PrizeInfo::currentItem = miniRoulettePrizes[slot];
    PrizeInfo::GetItem();
  } else {
    engine::Log::Warning("Roulette: no item for mini roulette slot " + std::to_string(slot));
    // Cleared so that an item from an earlier win isn't reported or shown again.
    PrizeInfo::currentItem = nullptr;
  }
  // The main wheel's marker still gives the ball or boots prize that opened the mini roulette.
  if (const PrizeInfo* prize = SectorPrize()) {
    OnPrizeGranted.Raise(*prize, PrizeInfo::currentItem);
    if (PrizeInfo::currentItem) NotifyShowPrize(*prize);
  }
  Invoke("ShowSpinButton", delay);
  if (miniRouletteObject) miniRouletteObject->SetActive(false);
}

void RouletteManager::ShowSpinButton() {
  if (spinButton) spinButton->SetActive(true);
}

}  // namespace freekick
