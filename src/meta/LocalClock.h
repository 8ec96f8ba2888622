#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace freekick {

// The device's local date and time, to whole seconds, and its stored text form. Countdowns that run
// while the app is closed measure against it. Tests set a clock of their own.
class LocalClock {
 public:
  using TimePoint = std::chrono::sys_seconds;

  static TimePoint Now();
  static void SetSource(std::function<TimePoint()> source);
  static void ResetSource();

  // "YYYY-MM-DDTHH:MM:SS" in local time, read back to the same instant.
  static std::string ToText(TimePoint time);
  static std::optional<TimePoint> FromText(std::string_view text);
};

}  // namespace freekick
