/*
 * Breaks the struck box, pays one randomly drawn gift through GuiManager, shows it through
 * ServiceSeams, and schedules the box's removal.
 */
#include "play/BoxReward.h"

#include "core/GuiManager.h"
#include "engine/core/Random.h"
#include "play/ServiceSeams.h"

namespace freekick {

void BoxReward::Struck() {
  Break();
  PayRandomGift();
  Vanish();
}

void BoxReward::PayRandomGift() {
  // Draws 0 and 1 pay coins and hard coins; whatever else comes up pays a life, so no draw goes
  // unpaid.
  switch (engine::Random::Range(0, 3)) {
    case 0:
      GuiManager::AddCoins(kCoins);
      ServiceSeams::ShowReward(kCoins, ServiceSeams::rewardTypes::coins);
      break;
    case 1:
      GuiManager::AddHardCoins(kHardCoins);
      ServiceSeams::ShowReward(kHardCoins, ServiceSeams::rewardTypes::hardCoins);
      break;
    default:
      GuiManager::SetLives(GuiManager::lives() + kLives);
      ServiceSeams::ShowReward(kLives, ServiceSeams::rewardTypes::lifes);
      break;
  }
}

}  // namespace freekick
