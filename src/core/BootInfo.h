#pragma once

#include "core/ModelKind.h"

namespace freekick {

// A pair of boots: which model the player wears, a coin multiplier and the in-flight steering flag.
class BootInfo : public ModelKind<BootInfo> {
 public:
  // Above 1, multiplies a level's first-completion coins.
  float coinsFactor = 1.0f;
  // While the worn ball or boots carry it, the player keeps steering the ball in flight.
  bool overShoot = false;

  static inline EventHandlerId OnSelectBoots;
  static EventHandlerId& SelectionEvent() { return OnSelectBoots; }
  static Items& List();
  static constexpr std::string_view kAssetFolder = "Boots";

  void Read(engine::RecordReader& reader, const std::string& name) override;
};

}  // namespace freekick
