#include "quests/QuestView.h"

#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "quests/QuestText.h"

namespace freekick {

const QuestInfo* QuestView::ShowQuestOf(QuestManager::slots slot) {
  const QuestManager::Quest quest = QuestManager::GetQuestByIndex(static_cast<int>(slot));
  const QuestInfo* info = quest.info();
  if (!info) return nullptr;
  const int step = quest.currentStep();
  if (icon) icon->SetSprite(engine::Sprite::Load(info->icon));
  if (questName) questName->SetText(QuestText::Describe(*info));
  // A quest of no steps is complete from the start: a full bar rather than a division by zero.
  const float fill = info->steps > 0 ? static_cast<float>(step) / static_cast<float>(info->steps) : 1.0f;
  if (progressBar) progressBar->SetFillAmount(fill);
  if (barAmount) barAmount->SetText(std::to_string(step) + "/" + std::to_string(info->steps));
  return info;
}

}  // namespace freekick
