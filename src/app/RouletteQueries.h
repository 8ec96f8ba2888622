#pragma once

namespace freekick {

// The roulette's queries (`sector`, `miniSector`, `wheelAngle`, `spinning`, `miniPrizes`, `wonItem`,
// `wonItemOwned`) and its `{"event":"prize",...}` line.
void RegisterRouletteQueries();

}  // namespace freekick
