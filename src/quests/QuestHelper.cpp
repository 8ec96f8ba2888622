/*
 * Reads the quest slots to decide what the map shows. The alert and the panel are worked out on
 * enabling and again whenever a quest ends, while Start fills the slots that are empty.
 */
#include "quests/QuestHelper.h"

#include "engine/core/GameObject.h"

namespace freekick {

void QuestHelper::OnEnable() {
  SetAlert();
  SetPanel();
  QuestManager::OnEndQuest.Add(this, &QuestHelper::SetSkins);
}

void QuestHelper::OnDisable() {
  QuestManager::OnEndQuest.Remove(this, &QuestHelper::SetSkins);
}

void QuestHelper::Start() {
  InitializeQuests();
}

void QuestHelper::InitializeQuests() {
  bool drawn = false;
  for (int i = 0; i < QuestManager::kSlotCount; ++i) {
    // Occupied slots are left alone, so a quest in progress or waiting for its claim survives
    // reopening the map.
    if (!QuestManager::GetQuestByIndex(i).IsEmptySlot()) continue;
    QuestManager::GenerateQuest(i);
    drawn = true;
  }
  if (drawn && questPanel) questPanel->SetActive(true);
}

bool QuestHelper::CheckCompletedQuests() {
  for (int i = 0; i < QuestManager::kSlotCount; ++i) {
    const QuestManager::Quest slot = QuestManager::GetQuestByIndex(i);
    if (!slot.IsEmptySlot() && slot.IsCompleted()) return true;
  }
  return false;
}

void QuestHelper::SetAlert() {
  if (questAlert) questAlert->SetActive(CheckCompletedQuests());
}

void QuestHelper::SetPanel() {
  if (questPanel) questPanel->SetActive(CheckCompletedQuests());
}

// The slot that ended does not matter: another may still hold a completed quest, so both are
// worked out from all slots.
void QuestHelper::SetSkins(QuestManager::slots) {
  SetAlert();
  SetPanel();
}

}  // namespace freekick
