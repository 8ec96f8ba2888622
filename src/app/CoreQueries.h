#pragma once

#include "app/ScenarioRunner.h"

namespace freekick {

// A balance read and written through the same properties the game uses, so a set raises the change
// event and lives are clamped.
ScenarioRunner::Query Balance(int (*get)(), void (*set)(int));

// Scenario queries of the wallet and the two stores: coins, hardCoins, lives, save KEY, pref KEY.
void RegisterCoreQueries();

}  // namespace freekick
