#pragma once

#include "play/Box.h"

namespace freekick {

// Struck, it rebuilds the whole group (itself included) 0.6 s later, frozen until the next turn.
class BoxReset : public Box {
 public:
  static constexpr float kResetDelay = 0.6f;

  BoxReset();

 protected:
  void Struck() override;
};

}  // namespace freekick
