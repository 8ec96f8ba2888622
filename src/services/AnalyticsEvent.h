#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace freekick {

// One custom event as the analytics back end receives it: a name and an ordered dictionary of text and
// 32-bit integer parameters.
struct AnalyticsEvent {
  using Value = std::variant<std::string, int32_t>;

  std::string name;
  std::vector<std::pair<std::string, Value>> parameters;

  // The game's events: "action" always, "label" when it is not empty, "value" when it is 0 or more.
  static AnalyticsEvent Make(std::string category, std::string action, std::string label, int32_t value);

  bool operator==(const AnalyticsEvent&) const = default;
};

}  // namespace freekick
