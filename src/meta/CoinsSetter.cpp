/*
 * Feeds the shared counter the coin balance and its change event.
 */
#include "meta/CoinsSetter.h"

#include "core/GuiManager.h"

namespace freekick {

CoinsSetter::CoinsSetter() : BalanceSetter(GuiManager::coins, GuiManager::OnChangeCoins) {}

}  // namespace freekick
