#pragma once

#include <chrono>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace freekick {

// The countdown of a timed level, in game time: it all but stops while a frozen screen holds the time
// scale near zero. Disabled unless the level is timed.
class ClockInGame : public engine::Behaviour {
 public:
  int hours = 0;
  int mins = 0;
  int secs = 0;
  std::chrono::seconds totalTime{0};
  std::chrono::seconds timeLeft{0};
  bool notified = false;

  engine::Event<> OnFinishWait;

  // When counting started, in seconds of game time. Setting it also clears notified.
  float savedTime() const { return savedTime_; }
  void SetSavedTime(float value);

  // Counting starts now.
  void RestartTime();
  // The minutes and seconds left as "mm:ss"; whole hours are dropped.
  std::string GetCurrentTime() const;
  void NotifyFinishWait() { OnFinishWait.Raise(); }

  // totalTime from the authored hours, mins and secs.
  void SetTotalFromFields();

  void Awake() override;
  void Update() override;

 private:
  float savedTime_ = 0.0f;
};

}  // namespace freekick
