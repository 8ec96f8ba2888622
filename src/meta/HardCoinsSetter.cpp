/*
 * Feeds the shared counter the hard-coin balance and its change event.
 */
#include "meta/HardCoinsSetter.h"

#include "core/GuiManager.h"

namespace freekick {

HardCoinsSetter::HardCoinsSetter() : BalanceSetter(GuiManager::hardCoins, GuiManager::OnChangeHardCoins) {}

}  // namespace freekick
