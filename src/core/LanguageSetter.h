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

  // The device's language as a locale name ("es_ES.UTF-8", "ca", "en-GB"). Until the platform's
  // device facilities answer it, the process locale's environment (LC_ALL, LC_MESSAGES, LANG).
  static inline std::function<std::string()> systemLanguage;

  static bool IsSpanishOrCatalan(std::string_view locale);
  void ChooseLanguage();

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace freekick
