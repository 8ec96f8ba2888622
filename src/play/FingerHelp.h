#pragma once

#include "engine/core/Behaviour.h"
#include "physics/Area.h"

namespace freekick {

// The swipe hint: shown at the start of every turn until the player's first goal ever, hidden as
// soon as each shot leaves the foot.
class FingerHelp : public engine::Behaviour {
 public:
  static constexpr const char* kKey = "fingerEnd";

  engine::GameObject* finger = nullptr;

  static bool fingerEnd();
  static void SetFingerEnd(bool value);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void Show();
  void Hide();
  void Goal(bool isGoal, Area area);
};

}  // namespace freekick
