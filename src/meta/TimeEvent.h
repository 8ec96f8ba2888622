#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace freekick {

// Runs its authored callbacks `time` seconds of game time after a chosen moment, or after
// CastTimeEvent. Every start waits on its own, so two enables in quick succession fire twice. Like
// any routine, a wait stops when the object is deactivated.
class TimeEvent : public engine::Behaviour {
 public:
  enum class magicMethods { Awake = 0, OnEnable = 1, Start = 2 };

  float time = 0;
  magicMethods invokeAt = magicMethods::Awake;
  engine::Event<> OnTimeEnd;

  void CastTimeEvent();

  void Awake() override;
  void OnEnable() override;
  void Start() override;

 private:
  void CastAt(magicMethods moment);
  engine::Routine Wait();
};

}  // namespace freekick
