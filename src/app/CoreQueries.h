#pragma once

namespace freekick {

// Scenario queries of the wallet and the two stores: coins, hardCoins, lives, save KEY, pref KEY.
void RegisterCoreQueries();

}  // namespace freekick
