#pragma once

#include <string>
#include <string_view>

#include "physics/Area.h"

namespace freekick {

class QuestInfo;

// The texts quests show: phrases in the current language, with their placeholders filled.
class QuestText {
 public:
  // The phrase in the current language; empty (and logged) before the dictionary exists.
  static std::string Phrase(int idPhrase);
  // Every `marker` in `text` replaced by `with`.
  static std::string ReplaceAll(std::string text, std::string_view marker, std::string_view with);
  // The phrase that names a goal area in quest texts; 0 for Normal, whose placeholder becomes empty.
  static int AreaPhrase(Area area);
  // The quest's text: its phrase (or its own name when it has none) with "#ITEM#", "#VAR#" and
  // "#AREA#" filled. A placeholder whose value the quest lacks stays as it is.
  static std::string Describe(const QuestInfo& quest);
};

}  // namespace freekick
