#pragma once

namespace freekick {

// The roulette's queries (`sector`, `miniSector`, `wheelAngle`, `spinning`, `miniPrizes`) and its
// `{"event":"prize",...}` line.
void RegisterRouletteQueries();

}  // namespace freekick
