/*
 * Overlays configured fields on a copy of the caller's defaults, and rolls a seeded generator for
 * fill chances.
 */
#include "engine/sdk/AdUnitSettings.h"

namespace engine::sdk {

AdUnitSettings AdUnitSettings::Read(RecordReader reader, const AdUnitSettings& defaults) {
  AdUnitSettings s = defaults;
  reader.Read("loadDelay", s.loadDelay);
  reader.Read("fillRate", s.fillRate);
  reader.Read("length", s.length);
  reader.Read("skipAfter", s.skipAfter);
  reader.Read("autoClose", s.autoClose);
  reader.Read("reward", s.rewarded);
  return s;
}

bool FillDice::Fills(float rate) {
  // Certain outcomes return without a draw, so they leave the seeded sequence where it was.
  if (rate >= 1) return true;
  if (rate <= 0) return false;
  return std::uniform_real_distribution<float>(0, 1)(engine_) < rate;
}

}  // namespace engine::sdk
