#pragma once

#include <string>

#include "physics/Area.h"

namespace freekick {

class QuestInfo;

// The texts quests show: their phrase in the current language, with the placeholders filled.
class QuestText {
 public:
  // The phrase that names a goal area in quest texts; 0 for Normal, whose placeholder becomes empty.
  static int AreaPhrase(Area area);
  // The quest's text: its phrase (or its own name when it has none) with "#ITEM#", "#VAR#" and
  // "#AREA#" filled. A placeholder whose value the quest lacks stays as it is.
  static std::string Describe(const QuestInfo& quest);
};

}  // namespace freekick
