#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

// PLACEHOLDER until the UI module lands: an on/off toggle whose value-changed event fires when its state
// changes. Replace with the real header when merging.
class Toggle : public Component {
 public:
  Event<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool value) {
    if (value == isOn_) return;
    isOn_ = value;
    onValueChanged.Raise(value);
  }

 private:
  bool isOn_ = true;
};

}  // namespace engine
