/*
 * Queues the play scene's quest pop-up: each progress or completion event starts its own
 * coroutine, which waits for the pop-up to be closed and then opens it.
 */
#include "quests/QuestSetterInGame.h"

#include "engine/core/Engine.h"

namespace freekick {

void QuestSetterInGame::OnEnable() {
  QuestManager::OnProgressQuest.Add(this, &QuestSetterInGame::ShowQuest);
  QuestManager::OnCompleteQuest.Add(this, &QuestSetterInGame::ShowQuest);
}

void QuestSetterInGame::OnDisable() {
  QuestManager::OnProgressQuest.Remove(this, &QuestSetterInGame::ShowQuest);
  QuestManager::OnCompleteQuest.Remove(this, &QuestSetterInGame::ShowQuest);
}

void QuestSetterInGame::ShowQuest(QuestManager::slots slot) {
  StartCoroutine(ShowWhenClosed(slot));
}

void QuestSetterInGame::SetSkin(QuestManager::slots slot) {
  if (!ShowQuestOf(slot)) return;
  questObject->SetActive(true);
}

engine::Routine QuestSetterInGame::ShowWhenClosed(QuestManager::slots slot) {
  while (questObject && questObject->activeSelf()) co_await engine::WaitForEndOfFrame();
  // The slot is read now, not at the report, so a report that waited also shows progress made
  // since.
  if (questObject) SetSkin(slot);
}

}  // namespace freekick
