/*
 * Builds an event's parameters in a fixed order, leaving out what the caller did not supply.
 */
#include "services/AnalyticsEvent.h"

namespace freekick {

AnalyticsEvent AnalyticsEvent::Make(std::string category, std::string action, std::string label,
                                    int32_t value) {
  AnalyticsEvent event{std::move(category), {}};
  event.parameters.emplace_back("action", std::move(action));
  if (!label.empty()) event.parameters.emplace_back("label", std::move(label));
  // A value of 0 is kept; -1 adds nothing.
  if (value >= 0) event.parameters.emplace_back("value", value);
  return event;
}

}  // namespace freekick
