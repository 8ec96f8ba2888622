/*
 * Packs the category form of an event into a parameter list, action first, and forwards it to the
 * virtual LogEvent that a sink implements.
 */
#include "engine/sdk/AnalyticsSdk.h"

namespace engine::sdk {

void AnalyticsSdk::LogEvent(std::string_view category, std::string_view action, std::string_view label,
                            long value) {
  std::vector<AnalyticsParameter> parameters{{"action", std::string(action)}};
  if (!label.empty()) parameters.push_back({"label", std::string(label)});
  if (value >= 0) parameters.push_back({"value", static_cast<long long>(value)});
  LogEvent(category, parameters);
}

}  // namespace engine::sdk
