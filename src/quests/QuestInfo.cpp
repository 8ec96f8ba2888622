/*
 * Fills a quest from its authored record and resolves its catalog item by name. The item is looked
 * up at each call rather than stored, so the quest holds no pointer into the catalog.
 */
#include "quests/QuestInfo.h"

#include "core/GuiManager.h"
#include "engine/platform/RecordReader.h"

namespace freekick {

ItemInfo* QuestInfo::item() const {
  if (itemAsset.empty()) return nullptr;
  return GuiManager::FindItem(itemAsset);
}

void QuestInfo::Read(engine::RecordReader& reader) {
  reader.Read("questId", questId);
  reader.Read("questName", questName);
  reader.Read("item", itemAsset);
  // The names on the left are the spellings used in the records; renaming one here breaks the
  // records that use it.
  reader.ReadEnum("area", area,
                  {{"Top", Area::Top},
                   {"Left", Area::Left},
                   {"Right", Area::Right},
                   {"Normal", Area::Normal},
                   {"CornerLeft", Area::CornerLeft},
                   {"CornerRight", Area::CornerRight},
                   {"None", Area::None}});
  reader.Read("translationId", translationId);
  reader.Read("icon", icon);
  reader.Read("steps", steps);
  reader.Read("reward", reward);
  reader.ReadEnum("rewardType", rewardType, {{"hardCoins", rewards::hardCoins}, {"lives", rewards::lives}});
  reader.Read("ratio", ratio);
  if (questId.empty()) reader.Fault("questId", "missing: no slot could hold the quest");
  // Runs after the item name has been read, and needs the catalog to be available while quests
  // load.
  if (!itemAsset.empty() && !item()) reader.Fault("item", "names no item of the catalog");
}

}  // namespace freekick
