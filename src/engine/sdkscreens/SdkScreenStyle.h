#pragma once

#include "engine/core/Math.h"

namespace engine {

// The look shared by the SDK seams' screens: the demo advert network's cards and banner and the
// local game services' lists. Sizes are in pixels of the 1080x1920 reference screen.
struct SdkScreenStyle {
  static constexpr Color kBackdrop{0.02f, 0.03f, 0.06f, 0.88f};
  static constexpr Color kPanel{0.97f, 0.97f, 0.98f, 1};
  static constexpr Color kInk{0.10f, 0.12f, 0.20f, 1};
  static constexpr Color kMuted{0.45f, 0.48f, 0.55f, 1};
  static constexpr Color kAccent{0.10f, 0.45f, 0.85f, 1};
  static constexpr Color kAccentDark{0.06f, 0.25f, 0.55f, 1};
  static constexpr Color kGold{1.0f, 0.78f, 0.15f, 1};
  static constexpr Color kGood{0.15f, 0.65f, 0.30f, 1};
  static constexpr Color kButton{0.85f, 0.87f, 0.90f, 1};
  static constexpr Color kPressed{0.70f, 0.73f, 0.78f, 1};
  static constexpr float kTitle = 56;
  static constexpr float kBody = 36;
  static constexpr float kSmall = 26;
};

}  // namespace engine
