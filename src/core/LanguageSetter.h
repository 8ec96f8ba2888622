#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"

namespace freekick {

// Chooses the language once the dictionary has loaded, at every app start: Spanish and Catalan devices
// get language 2, every other device `defaultLanguage`. So the stored language follows the device.
class LanguageSetter : public engine::Behaviour {
 public:
  int defaultLanguage = 1;

  void ChooseLanguage();

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace freekick
