#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Text;
}

namespace freekick {

class ClockManager;

// The lives counter: "FULL" at the maximum, the count below it, and at 0 lives the refill countdown,
// which fills every life at once when it runs out. The countdown starts once when lives reach 0 and
// keeps its stored start across restarts of the app ("clockIsEnabled" in the save store).
class LivesSetter : public engine::Behaviour {
 public:
  engine::Text* text = nullptr;
  ClockManager* clock = nullptr;

  static bool clockIsEnabled();
  static void SetClockIsEnabled(bool value);

  void SetValue();
  void RestoreLives();
  void SetClock();
  void RestartClock();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
};

}  // namespace freekick
