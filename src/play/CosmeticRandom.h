#pragma once

#include <random>

namespace freekick {

// Random numbers for what only changes the look (the crowd's cheers, the boards' first advert), kept
// apart from the game's own generator so that dressing a scene never changes the draws the rules make.
class CosmeticRandom {
 public:
  // Integer in [min, max); min when the range is empty.
  static int Range(int min, int max);

 private:
  static std::minstd_rand& Engine();
};

}  // namespace freekick
