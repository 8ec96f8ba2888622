#pragma once

#include <string>

#include "physics/Area.h"

namespace engine {
class RecordReader;
}

namespace freekick {

class ItemInfo;

// One authored quest of the pool ("Quests" folder). Its lower-cased id decides what advances it:
// "goals", "points", "bullseye", each optionally "consecutive". Slots refer to a quest by containment
// of its id, so no id of the pool may be a part of another.
class QuestInfo {
 public:
  enum class rewards { hardCoins = 0, lives = 1 };

  std::string questId;
  // Shown when translationId is 0 or less; may hold "#ITEM#", "#VAR#", "#AREA#".
  std::string questName;
  // The record name (file name) of the catalog item the quest is about; empty for none.
  std::string itemAsset;
  Area area = Area::None;
  int translationId = 0;
  std::string icon;  // sprite asset path
  int steps = 1;
  int reward = 0;
  rewards rewardType = rewards::hardCoins;
  // Draw threshold: the quest can be drawn when a whole number drawn from 0 to 99 is at most this.
  float ratio = 0;

  // The catalog item the quest is about; null when it names none or one the catalog lacks.
  ItemInfo* item() const;

  void Read(engine::RecordReader& reader);
};

}  // namespace freekick
