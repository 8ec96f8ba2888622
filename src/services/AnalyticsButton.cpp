/*
 * Hooks the button on its own object to the analytics manager on waking; without a button or a
 * manager, a press sends nothing.
 */
#include "services/AnalyticsButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "services/AnalyticsManager.h"

namespace freekick {

void AnalyticsButton::Awake() {
  button = GetComponent<engine::Button>();
  if (button) button->onClick.Add(this, &AnalyticsButton::SendEvent);
}

void AnalyticsButton::SendEvent() {
  if (AnalyticsManager::instance) AnalyticsManager::instance->SendEvent(category, action, "", -1);
}

}  // namespace freekick
