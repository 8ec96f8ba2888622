#pragma once

#include <random>

#include "engine/platform/RecordReader.h"

namespace engine::sdk {

// How a simulated advert unit (a kind of the demo network, a placement of the video network) behaves.
struct AdUnitSettings {
  float loadDelay = 1;    // real seconds from a load request to its answer
  float fillRate = 1;     // chance in [0, 1] that a load finds an advert
  float length = 5;       // real seconds the advert plays
  float skipAfter = 0;    // seconds after which it may be skipped; negative: never
  bool autoClose = true;  // leaves the screen by itself at its end; otherwise it waits for Close
  bool rewarded = false;  // pays a reward (the card says so); config key "reward"

  // The fields present in `reader` replace those of `defaults`.
  static AdUnitSettings Read(RecordReader reader, const AdUnitSettings& defaults);
};

// Decides whether a load is filled; seeded so a run with a fill rate between 0 and 1 repeats.
class FillDice {
 public:
  explicit FillDice(unsigned seed = 1) : engine_(seed) {}
  bool Fills(float rate);

 private:
  std::mt19937 engine_;
};

}  // namespace engine::sdk
