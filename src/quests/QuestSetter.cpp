/*
 * Fills one quest card from its slot and turns a tap on its button into a claim. The tap changes
 * nothing on the card directly: ClaimReward pays and redraws the slot, OnEndQuest reports that,
 * and SetSlot then refreshes the card.
 */
#include "quests/QuestSetter.h"

#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/Phrase.h"

namespace freekick {
namespace {

constexpr int kInProgressPhrase = 77;
constexpr int kClaimPhrase = 78;

std::shared_ptr<engine::Sprite> UiSprite(std::string_view name) {
  return engine::Sprite::Load(std::string("UIReferences/") + std::string(name));
}

}  // namespace

void QuestSetter::Awake() {
  // Added once here rather than at each enable, so reopening the panel does not stack up handlers.
  if (rewardButton) rewardButton->onClick.Add(this, &QuestSetter::ActionButton);
}

void QuestSetter::OnEnable() {
  SetSkin();
  QuestManager::OnEndQuest.Add(this, &QuestSetter::SetSlot);
}

void QuestSetter::OnDisable() {
  QuestManager::OnEndQuest.Remove(this, &QuestSetter::SetSlot);
}

void QuestSetter::SetSkin() {
  const QuestInfo* quest = ShowQuestOf(slot);
  // An empty slot leaves the whole card as it was, reward and button included.
  if (!quest) return;
  const bool completed = QuestManager::GetQuestByIndex(static_cast<int>(slot)).IsCompleted();
  const bool lives = quest->rewardType == QuestInfo::rewards::lives;
  if (rewardAmount) rewardAmount->SetText("+" + std::to_string(quest->reward));
  if (rewardTextButton) rewardTextButton->SetText(Phrase::Text(completed ? kClaimPhrase : kInProgressPhrase));
  if (rewardIcon) rewardIcon->SetSprite(UiSprite(lives ? "vidas" : "balonoro"));
  engine::Image* buttonImage = rewardButton ? rewardButton->GetComponent<engine::Image>() : nullptr;
  if (buttonImage) buttonImage->SetSprite(UiSprite(completed ? "accept" : "reward"));
}

void QuestSetter::SetSlot(QuestManager::slots claimed) {
  // Every enabled card hears every claim, so the others drop out here.
  if (claimed != slot) return;
  SetSkin();
  if (newLabel) newLabel->SetActive(true);
}

void QuestSetter::ActionButton() {
  QuestManager::GetQuestByIndex(static_cast<int>(slot)).ClaimReward();
}

}  // namespace freekick
