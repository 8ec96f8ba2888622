/*
 * Works out the time left each frame from a stored start time instead of ticking a counter down.
 * Start settles the length, Update compares it with the time elapsed and raises OnFinishWait when
 * it has passed, and the stored notified flag keeps later frames from raising it again.
 * RestartTime begins a new run.
 */
#include "meta/ClockManager.h"

#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "play/TimeText.h"

namespace freekick {

std::optional<LocalClock::TimePoint> ClockManager::startedTime() const {
  std::string text = engine::Preferences::GetString(clockName, kNoDate);
  if (text == kNoDate) {
    text = LocalClock::ToText(LocalClock::Now());
    engine::Preferences::SetString(clockName, text);
  }
  // Read every frame: the text is parsed again only when it changed.
  if (!parsedText_ || text != *parsedText_) {
    // A failed parse is kept as well, so a bad text is not parsed again until it changes.
    parsed_ = LocalClock::FromText(text);
    parsedText_ = std::move(text);
  }
  return parsed_;
}

void ClockManager::SetStartedTime(LocalClock::TimePoint value) {
  engine::Preferences::SetString(clockName, LocalClock::ToText(value));
}

bool ClockManager::notified() const {
  return engine::Preferences::GetInt("notified" + clockName, 0) == 1;
}

void ClockManager::SetNotified(bool value) {
  engine::Preferences::SetInt("notified" + clockName, value ? 1 : 0);
}

std::chrono::seconds ClockManager::FieldsLength() const {
  return std::chrono::hours(hours) + std::chrono::minutes(mins) + std::chrono::seconds(secs);
}

void ClockManager::Start() {
  // A length set beforehand holds only until RestartTime, which takes the fields again.
  if (totalTime <= std::chrono::seconds(0)) totalTime = FieldsLength();
}

void ClockManager::Update() {
  std::optional<LocalClock::TimePoint> started = startedTime();
  if (!started) {
    // A start that cannot be read would stop this countdown for good (lives at 0 would never refill):
    // it starts again from now instead.
    engine::Log::Warning("Countdown " + clockName + ": the stored start time does not parse; restarting it");
    RestartTime();
    started = startedTime();
    if (!started) return;
  }
  const std::chrono::seconds elapsed = LocalClock::Now() - *started;
  // At exactly totalTime the time left is already 0, but the finish waits until more has elapsed.
  if (elapsed > totalTime) {
    timeLeft = std::chrono::seconds(0);
    if (!notified()) {
      NotifyFinishWait();
      // A handler that restarts the clock has its cleared flag set again here; the next unfinished
      // frame clears it below.
      SetNotified(true);
    }
    return;
  }
  timeLeft = totalTime - elapsed;
  // Also re-arms the finish when the start was moved later or the device clock set back. Reading
  // first avoids a write on every frame.
  if (notified()) SetNotified(false);
}

void ClockManager::RestartTime() {
  totalTime = FieldsLength();
  SetStartedTime(LocalClock::Now());
  SetNotified(false);
}

std::string ClockManager::GetCurrentTime() const {
  const long long left = timeLeft.count();
  const std::string hoursText = TwoDigits(left / 3600);
  // 93784 seconds give 26 hours, 3 minutes and 4 seconds, "26:03:04"; 184 seconds give "03:04".
  const std::string rest = TwoDigits(left / 60 % 60) + ":" + TwoDigits(left % 60);
  return hoursText == "00" ? rest : hoursText + ":" + rest;
}

}  // namespace freekick
