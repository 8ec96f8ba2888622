/*
 * Raises onClick for pointer clicks and direct calls alike.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::BindOperation(Behaviour& target, std::string operation) {
  Behaviour* t = &target;
  onClick.Add(t, [t, op = std::move(operation)] { t->CallOperation(op); });
}

void Button::Click() {
  // Checked here so calls from code obey it too.
  if (!IsInteractable() || !isActiveAndEnabled()) return;
  onClick.Raise();
}

void Button::OnPointerClick(const PointerEventData&) {
  Click();
}

}  // namespace engine
