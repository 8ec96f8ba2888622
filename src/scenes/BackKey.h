#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace freekick {

class BackClose;

// The device's back key (Escape on a desktop) for one scene: it closes the top-most panel shown (the one
// drawn last); with none shown it raises OnNothingToClose, where the scene puts its own step back (the
// pause on play, the quit prompt on the map). While one of the SDK's own screens is shown over the game
// the key is theirs, and this one does nothing.
class BackKey : public engine::Behaviour {
 public:
  engine::Event<> OnNothingToClose;

  void Update() override;
  void Back();

  // The top-most panel marked for the back key, or nullptr.
  static BackClose* TopMost();
};

}  // namespace freekick
