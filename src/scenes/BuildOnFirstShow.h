#pragma once

#include <functional>

#include "engine/core/Behaviour.h"

namespace freekick {

// Runs `build` once, the first time its object is shown: for what a screen holds that nothing shows
// until the screen opens, and that most visits never open. It runs in this component's Awake, so
// added before the components that use what it builds, it comes before their OnEnable.
class BuildOnFirstShow : public engine::Behaviour {
 public:
  std::function<void()> build;

  void Awake() override;
};

}  // namespace freekick
