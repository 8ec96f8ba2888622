#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace freekick {

// The kicker's anchor: at every new turn it stands on the ball spot facing the goalkeeper.
class MoveAxis : public engine::Behaviour {
 public:
  static inline engine::Event<> OnChangePos;
  static void NotifyChangePos() { OnChangePos.Raise(); }

  void PosToBall();

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace freekick
