/*
 * Hooks the button on its own object to a handler that looks up the address at each press, not on
 * waking.
 */
#include "services/PrivacyPolicyButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "services/OutsideLinks.h"

namespace freekick {

void PrivacyPolicyButton::Awake() {
  button = GetComponent<engine::Button>();
  if (button) button->onClick.Add(this, &PrivacyPolicyButton::PolicyPrivacy);
}

void PrivacyPolicyButton::PolicyPrivacy() {
  OutsideLinks::Open(OutsideLinks::PrivacyPage());
}

}  // namespace freekick
