#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

// PLACEHOLDER until the UI module lands: a button's click event. Replace with the real header when
// merging.
class Button : public Component {
 public:
  Event<> onClick;
  // What a press and release on the button does.
  void Click() { onClick.Raise(); }
};

}  // namespace engine
