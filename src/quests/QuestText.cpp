/*
 * Turns a quest record into the sentence shown to the player, replacing the placeholders one after
 * another in its phrase or name.
 */
#include "quests/QuestText.h"

#include "core/ItemInfo.h"
#include "meta/Phrase.h"
#include "quests/QuestInfo.h"

namespace freekick {

int QuestText::AreaPhrase(Area area) {
  switch (area) {
    case Area::Top:
      return 93;
    case Area::Left:
      return 92;
    case Area::Right:
      return 91;
    case Area::CornerLeft:
      return 89;
    case Area::CornerRight:
      return 90;
    default:
      return 0;
  }
}

std::string QuestText::Describe(const QuestInfo& quest) {
  // Only a positive translationId names a phrase; zero or below falls back on questName, whose
  // placeholders are filled just the same.
  std::string text = quest.translationId > 0 ? Phrase::Text(quest.translationId) : quest.questName;
  const ItemInfo* item = quest.item();
  if (item) text = Phrase::ReplaceAll(text, "#ITEM#", item->itemName);
  if (quest.steps > 0) text = Phrase::ReplaceAll(text, "#VAR#", std::to_string(quest.steps));
  if (quest.area != Area::None) {
    const int phrase = AreaPhrase(quest.area);
    // Area::Top puts in phrase 93; an area without a phrase gives 0, which erases the placeholder.
    text = Phrase::ReplaceAll(text, "#AREA#", phrase > 0 ? Phrase::Text(phrase) : "");
  }
  return text;
}

}  // namespace freekick
