#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Button;
}

namespace freekick {

// Opens the maker's terms-and-privacy page when its button is pressed.
class PrivacyPolicyButton : public engine::Behaviour {
 public:
  engine::Button* button = nullptr;

  void PolicyPrivacy();

  void Awake() override;
};

}  // namespace freekick
