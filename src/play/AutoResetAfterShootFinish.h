#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "physics/Area.h"

namespace freekick {

// The turn rhythm: resetAfter seconds of game time after each shot's report the next turn is prepared,
// unless the attempt has just ended (endless levels never end).
class AutoResetAfterShootFinish : public engine::Behaviour {
 public:
  float resetAfter = 1.5f;

  // Schedules the next turn; raised by the continuation after a lost attempt.
  static inline engine::Event<> DoReset;

  void OnShootFinished(bool isGoal, Area area);
  void OnNewTurn();
  void Reset();

  // Subscribed only once the scene has started, so the rules of play score a shot before this
  // decides on the next turn.
  void Start() override;
  void OnDestroy() override;
};

}  // namespace freekick
