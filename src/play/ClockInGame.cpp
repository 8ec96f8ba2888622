/*
 * Counts down by comparing game time with savedTime_ every frame, and raises OnFinishWait once
 * when time has run out. Setting savedTime_ arms that notice again.
 */
#include "play/ClockInGame.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "play/TimeText.h"

namespace freekick {

void ClockInGame::SetSavedTime(float value) {
  savedTime_ = value;
  notified = false;
}

void ClockInGame::RestartTime() {
  SetSavedTime(engine::Time::time());
}

void ClockInGame::SetTotalFromFields() {
  totalTime = std::chrono::hours(hours) + std::chrono::minutes(mins) + std::chrono::seconds(secs);
}

void ClockInGame::Awake() {
  SetTotalFromFields();
  RestartTime();
}

void ClockInGame::Update() {
  const std::chrono::seconds elapsed(engine::Mathf::RoundToInt(engine::Time::timeAsDouble() - savedTime_));
  // Strictly greater: with a total of 60 s, an elapsed 60 leaves timeLeft at 0, and the event
  // waits until elapsed rounds to 61.
  if (elapsed > totalTime) {
    timeLeft = std::chrono::seconds(0);
    if (!notified) {
      NotifyFinishWait();
      notified = true;
    }
    return;
  }
  timeLeft = totalTime - elapsed;
}

std::string ClockInGame::GetCurrentTime() const {
  const long long left = timeLeft.count();
  // With 3725 s left, the minutes are 62 % 60 = 2 and the seconds 5.
  return TwoDigits(left / 60 % 60) + ":" + TwoDigits(left % 60);
}

}  // namespace freekick
