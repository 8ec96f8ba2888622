/*
 * Reads the time through a replaceable source and converts instants to and from local-time text.
 * Now calls the function held by Source: the system clock cut to whole seconds, unless SetSource
 * has put another in its place. Both conversions use the device's time zone, so a text read back
 * under a different zone gives a different instant.
 */
#include "meta/LocalClock.h"

#include <cstdio>
#include <ctime>

namespace freekick {
namespace {

LocalClock::TimePoint SystemNow() {
  return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
}

std::function<LocalClock::TimePoint()>& Source() {
  static std::function<LocalClock::TimePoint()> source = SystemNow;
  return source;
}

}  // namespace

LocalClock::TimePoint LocalClock::Now() {
  return Source()();
}

void LocalClock::SetSource(std::function<TimePoint()> source) {
  Source() = std::move(source);
}

void LocalClock::ResetSource() {
  Source() = SystemNow;
}

std::string LocalClock::ToText(TimePoint time) {
  const std::time_t t = std::chrono::system_clock::to_time_t(time);
  std::tm local{};
  localtime_r(&t, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
  return text;
}

std::optional<LocalClock::TimePoint> LocalClock::FromText(std::string_view text) {
  std::tm local{};
  char rest = 0;
  const std::string copy(text);
  // The seventh conversion catches trailing characters: "2024-03-05T10:20:30" fills six fields,
  // the same text with a "Z" behind it fills seven and is refused.
  if (std::sscanf(copy.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &local.tm_year, &local.tm_mon, &local.tm_mday,
                  &local.tm_hour, &local.tm_min, &local.tm_sec, &rest) != 6) {
    return std::nullopt;
  }
  // A tm counts years from 1900 and months from 0, so 2024-03 becomes 124 and 2.
  local.tm_year -= 1900;
  local.tm_mon -= 1;
  // The stored text carries no offset: let the C library decide whether summer time applied then.
  local.tm_isdst = -1;
  const std::time_t t = std::mktime(&local);
  if (t == static_cast<std::time_t>(-1)) return std::nullopt;
  return std::chrono::time_point_cast<std::chrono::seconds>(std::chrono::system_clock::from_time_t(t));
}

}  // namespace freekick
