/*
 * Formats the system clock's current time as UTC text, to the second.
 */
#include "engine/sdk/UtcTimestamp.h"

#include <chrono>
#include <ctime>

namespace engine::sdk {

std::string UtcTimestamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  // Fills the local `utc`, so concurrent callers share no static buffer as with gmtime.
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

}  // namespace engine::sdk
