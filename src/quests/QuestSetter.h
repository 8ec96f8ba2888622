#pragma once

#include "quests/QuestView.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace freekick {

// One card of the map's quests panel: the quest of its slot, its reward, and the button that claims
// the reward once the quest is completed. It refreshes when enabled and after a claim of its slot.
class QuestSetter : public QuestView {
 public:
  QuestManager::slots slot = QuestManager::slots::slot0;
  engine::Text* rewardAmount = nullptr;
  engine::Text* rewardTextButton = nullptr;
  engine::Image* rewardIcon = nullptr;
  engine::Button* rewardButton = nullptr;
  // The badge of a newly drawn quest.
  engine::GameObject* newLabel = nullptr;

  void SetSkin();
  // After a claim: only the card of the claimed slot refreshes and shows its badge.
  void SetSlot(QuestManager::slots claimed);
  // Claims the slot's reward; nothing happens while the quest is not completed.
  void ActionButton();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace freekick
