#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine::sdk {

struct AnalyticsParameter {
  std::string key;
  std::variant<std::string, long long> value;
  bool operator==(const AnalyticsParameter&) const = default;
};

// Custom events: a name and an ordered list of text and integer parameters.
class AnalyticsSdk {
 public:
  virtual ~AnalyticsSdk() = default;

  virtual void Initialize() = 0;
  virtual void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) = 0;

  // The category names the event; "action" is always sent, "label" only when not empty and "value"
  // only when 0 or more.
  void LogEvent(std::string_view category, std::string_view action, std::string_view label, long value);
};

}  // namespace engine::sdk
