#pragma once

#include <functional>

#include "engine/core/Behaviour.h"

namespace freekick {

// Starts the second analytics back end when it is created; nothing is ever sent to that one.
class GAInitializer : public engine::Behaviour {
 public:
  // How the second back end is started: the installed secondary SDK unless set otherwise.
  static void SetInitializer(std::function<void()> initialize);

  void Awake() override;
};

}  // namespace freekick
