#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class Button;
}

namespace freekick {

// Sends a fixed analytics event each time the button on its object is pressed.
class AnalyticsButton : public engine::Behaviour {
 public:
  std::string category;
  std::string action;
  engine::Button* button = nullptr;

  // The event, with no label and no value.
  void SendEvent();

  void Awake() override;
};

}  // namespace freekick
