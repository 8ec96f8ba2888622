#pragma once

#include "engine/core/Behaviour.h"

namespace freekick {

// Placed on screens a player comes back to: each showing counts, and once `waitTimes` showings have
// passed in this run of the app the rating prompt is asked for, at most once per run.
class OnEnableShowRate : public engine::Behaviour {
 public:
  int waitTimes = 1;
  static inline int count = 0;
  static inline bool showed = false;
  static constexpr float kDelay = 0.5f;

  void ShowRate();

  void Awake() override;
  void OnEnable() override;
};

}  // namespace freekick
