#include "quests/QuestText.h"

#include "core/ItemInfo.h"
#include "core/SentencesReader.h"
#include "engine/core/Log.h"
#include "quests/QuestInfo.h"

namespace freekick {

std::string QuestText::Phrase(int idPhrase) {
  if (!SentencesReader::instance || !SentencesReader::instance->dictLoaded) {
    engine::Log::Warningf("Quest phrase {}: no dictionary yet", idPhrase);
    return "";
  }
  return SentencesReader::instance->Translation(idPhrase, -1);
}

std::string QuestText::ReplaceAll(std::string text, std::string_view marker, std::string_view with) {
  if (marker.empty()) return text;
  for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + with.size())) {
    text.replace(at, marker.size(), with);
  }
  return text;
}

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
  std::string text = quest.translationId > 0 ? Phrase(quest.translationId) : quest.questName;
  const ItemInfo* item = quest.item();
  if (item) text = ReplaceAll(text, "#ITEM#", item->itemName);
  if (quest.steps > 0) text = ReplaceAll(text, "#VAR#", std::to_string(quest.steps));
  if (quest.area != Area::None) {
    const int phrase = AreaPhrase(quest.area);
    text = ReplaceAll(text, "#AREA#", phrase > 0 ? Phrase(phrase) : "");
  }
  return text;
}

}  // namespace freekick
