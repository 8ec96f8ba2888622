#pragma once

#include <string>
#include <string_view>

namespace freekick {

// Phrases of the dictionary in the current language, as the meta screens show them.
class Phrase {
 public:
  // Empty (and a log line) while the dictionary does not exist.
  static std::string Text(int idPhrase);
  // The phrase with every "#VAR#" replaced by `value`.
  static std::string WithVar(int idPhrase, std::string_view value);
  static std::string ReplaceAll(std::string text, std::string_view placeholder, std::string_view value);
};

}  // namespace freekick
