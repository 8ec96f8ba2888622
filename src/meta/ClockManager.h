#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "meta/LocalClock.h"

namespace freekick {

// A countdown on the device's wall clock that keeps running while the app is closed: its start lives in
// the preferences store under clockName ("nodate" until it first starts) and its finished flag under
// "notified" + clockName. Several may exist, each under its own name.
class ClockManager : public engine::Behaviour {
 public:
  static constexpr const char* kNoDate = "nodate";

  std::string clockName;
  int hours = 0;
  int mins = 0;
  int secs = 0;
  std::chrono::seconds totalTime{0};
  std::chrono::seconds timeLeft{0};

  engine::Event<> OnFinishWait;

  // Reading a countdown that never started starts it now. Nothing when the stored text does not parse
  // (the frame step then restarts the countdown).
  std::optional<LocalClock::TimePoint> startedTime() const;
  void SetStartedTime(LocalClock::TimePoint value);
  bool notified() const;
  void SetNotified(bool value);

  void RestartTime();
  // "hh:mm:ss", or "mm:ss" when no whole hour is left (hours count the days too).
  std::string GetCurrentTime() const;
  void NotifyFinishWait() { OnFinishWait.Raise(); }

  void Start() override;
  void Update() override;

 private:
  std::chrono::seconds FieldsLength() const;

  mutable std::optional<std::string> parsedText_;
  mutable std::optional<LocalClock::TimePoint> parsed_;
};

}  // namespace freekick
