#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A click (press and release on the button) raises onClick while the button is interactable.
class Button : public Selectable {
 public:
  Event<> onClick;

  // An authored binding: each click calls the operation registered under `operation` on `target`
  // (Behaviour::CallOperation); the binding goes when the target is destroyed.
  void BindOperation(Behaviour& target, std::string operation);
  // What a press and release on the button does: raises onClick while the button is live and
  // interactable.
  void Click();

  void OnPointerClick(const PointerEventData& data) override;
};

}  // namespace engine
