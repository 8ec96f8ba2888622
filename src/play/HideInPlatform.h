#pragma once

#include "engine/core/Behaviour.h"

namespace freekick {

// Removes its object on the platform named: on Android an object marked Android goes when first
// enabled. Elsewhere (iOS, the desktop builds) nothing is removed.
class HideInPlatform : public engine::Behaviour {
 public:
  enum class platforms { Android = 0, iOS = 1 };
  platforms platform = platforms::Android;

  // Whether this build runs on Android; tests may pretend.
  static bool onAndroid;

  void OnEnable() override;
};

}  // namespace freekick
