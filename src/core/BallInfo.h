#pragma once

#include "core/ItemKind.h"

namespace freekick {

// A ball: its look, its score multiplier and whether it keeps answering swipes in flight.
class BallInfo : public ItemKind<BallInfo> {
 public:
  enum class Effects { none = 0, fire = 1, ghost = 2, ice = 3, light = 4, gamma = 5 };

  std::string skinHD;  // texture of the ball's other materials
  // Above 1, every score change is multiplied by it.
  float scoreFactor = 1.0f;
  // While the worn ball or boots carry it, the player keeps steering the ball in flight.
  bool overShoot = false;
  Effects fx = Effects::none;

  static inline EventHandlerId OnSelectBall;
  static EventHandlerId& SelectionEvent() { return OnSelectBall; }
  static Items& List();
  static constexpr std::string_view kAssetFolder = "Balls";

  void Read(engine::RecordReader& reader, const std::string& name) override;
};

}  // namespace freekick
