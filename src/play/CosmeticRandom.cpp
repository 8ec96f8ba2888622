/*
 * Draws integers from a single shared generator with a fixed seed, so the same calls repeat the
 * same sequence in every run.
 */
#include "play/CosmeticRandom.h"

namespace freekick {

std::minstd_rand& CosmeticRandom::Engine() {
  static std::minstd_rand engine{20};
  return engine;
}

int CosmeticRandom::Range(int min, int max) {
  if (max <= min) return min;
  return std::uniform_int_distribution<int>(min, max - 1)(Engine());
}

}  // namespace freekick
