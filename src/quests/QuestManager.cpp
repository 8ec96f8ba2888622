/*
 * Runs the quest slots: draws quests from the authored pool, counts their steps and pays their
 * rewards. A slot's id and step are read from the save store at each call, so separate Quest
 * objects for one index agree. Progress enters through ReportQuest and ends in a progress or
 * completion event; ClaimReward then pays, empties the slot and draws again.
 */
#include "quests/QuestManager.h"

#include <algorithm>
#include <optional>

#include "core/GuiManager.h"
#include "core/SerializationManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Saturating.h"
#include "engine/platform/Assets.h"
#include "meta/MsgManager.h"
#include "meta/Phrase.h"
#include "services/AnalyticsManager.h"

namespace freekick {
namespace {

std::optional<std::vector<QuestInfo>>& Pool() {
  static std::optional<std::vector<QuestInfo>> pool;
  return pool;
}

std::string SlotKey(std::string_view prefix, int index) {
  return std::string(prefix) + std::to_string(index);
}

void SendQuestEvent(std::string_view category, const std::string& questId) {
  if (!AnalyticsManager::instance) {
    engine::Log::Debugf("Analytics event \"{}\" for {} dropped: no analytics manager", category, questId);
    return;
  }
  AnalyticsManager::instance->SendEvent(category, questId, "", -1);
}

}  // namespace

// Loads on first access and then returns the same list. Quest pointers handed out point into it,
// so SetQuests and UnloadQuests invalidate them.
std::vector<QuestInfo>& QuestManager::quests() {
  std::optional<std::vector<QuestInfo>>& pool = Pool();
  if (pool) return *pool;
  pool.emplace();
  for (const engine::Assets::Record& record : engine::Assets::LoadRecordFolder(kAssetFolder)) {
    engine::RecordReader reader(record.data(), record.file);
    pool->emplace_back().Read(reader);
  }
  return *pool;
}

void QuestManager::SetQuests(std::vector<QuestInfo> pool) {
  Pool() = std::move(pool);
}

void QuestManager::UnloadQuests() {
  Pool().reset();
}

const QuestInfo* QuestManager::GetQuestInfoById(std::string_view id) {
  for (const QuestInfo& quest : quests()) {
    // A part of an id is enough to match, and the first match in pool order wins.
    if (quest.questId.find(id) != std::string::npos) return &quest;
  }
  return nullptr;
}

void QuestManager::ReportQuest(std::string_view id, int amount) {
  for (int i = 0; i < kSlotCount; ++i) {
    Quest slot = GetQuestByIndex(i);
    // Only the first matching slot that is not completed advances. If slots 0 and 1 both match,
    // slot 1 gets nothing until slot 0 is completed.
    if (slot.questId().find(id) == std::string::npos || slot.IsCompleted()) continue;
    slot.ReportStep(amount);
    return;
  }
}

void QuestManager::GenerateQuest(int index) {
  const int drawn = engine::Random::Range(0, 100);
  std::vector<const QuestInfo*> candidates;
  for (const QuestInfo& quest : quests()) {
    // One draw serves the whole pool: a ratio of 30 passes at 0 to 30, so 31 times in 100, and a
    // ratio of 99 or more passes every time.
    if (quest.ratio >= static_cast<float>(drawn)) candidates.push_back(&quest);
  }
  for (int i = 0; i < kSlotCount; ++i) {
    // Rules out quests already held by a slot, this one included. Comparing addresses works
    // because both pointers come from the same pool.
    std::erase(candidates, GetQuestByIndex(i).info());
  }
  if (candidates.empty()) {
    engine::Log::Infof("Quest slot {}: no quest to draw at {}; it keeps what it has", index, drawn);
    return;
  }
  const QuestInfo* chosen = candidates[engine::Random::Range(0, static_cast<int>(candidates.size()))];
  GetQuestByIndex(index).SetQuestId(chosen->questId);
}

// A slot holding anything but the id of a quest of the pool (a corrupt or a retired one) is empty,
// so the next draw fills it instead of it standing stuck for ever.
std::string QuestManager::Quest::questId() const {
  std::string stored = SerializationManager::ReadFileString(SlotKey("questSlot", index), kEmptySlot);
  // The empty text is tested apart because a search for it succeeds in any id and would match the
  // first quest.
  if (stored == kEmptySlot || (!stored.empty() && GetQuestInfoById(stored))) return stored;
  return std::string(kEmptySlot);
}

void QuestManager::Quest::SetQuestId(std::string_view id) {
  SerializationManager::SaveFile(SlotKey("questSlot", index), id);
}

int QuestManager::Quest::currentStep() const {
  return SerializationManager::ReadFileInt(SlotKey("stepSlot", index), 0);
}

void QuestManager::Quest::SetCurrentStep(int value) {
  SerializationManager::SaveFile(SlotKey("stepSlot", index), value);
}

const QuestInfo* QuestManager::Quest::info() const {
  return GetQuestInfoById(questId());
}

void QuestManager::Quest::ResetSlot() {
  SetQuestId(kEmptySlot);
  SetCurrentStep(0);
}

bool QuestManager::Quest::IsCompleted() const {
  const QuestInfo* quest = info();
  // A slot without a known quest is never completed, so a true result also means that info() is
  // not null.
  return quest && currentStep() >= quest->steps;
}

void QuestManager::Quest::ReportStep(int amount) {
  // The count is not capped: 4 steps plus 2 on a quest of 5 stores 6, which still counts as
  // completed.
  SetCurrentStep(currentStep() + amount);
  if (!IsCompleted()) {
    NotifyProgressQuest(slot());
    return;
  }
  NotifyCompleteQuest(slot());
  SendQuestEvent("Quest - Completed", questId());
}

void QuestManager::Quest::ClaimReward() {
  if (!IsCompleted()) return;
  // Lives until the function returns, so the payment, the reset and the next draw all fall within
  // one batch.
  const SerializationManager::Batch booking;
  // Refers to the pool, not to the slot, so it outlasts the reset below.
  const QuestInfo& quest = *info();
  const bool lives = quest.rewardType == QuestInfo::rewards::lives;
  if (lives) {
    GuiManager::SetLives(engine::Mathf::SaturatingAdd(GuiManager::lives(), quest.reward));
  } else {
    GuiManager::AddHardCoins(quest.reward);
  }
  MsgManager::SendMsg(Phrase::WithVar(lives ? 38 : 35, std::to_string(quest.reward)));
  // Must come before the reset, since questId() reads the slot.
  SendQuestEvent("Quest - Claim Reward", questId());
  ResetSlot();
  // With the slot already emptied, the claimed quest is no longer ruled out and may be drawn again
  // at once. If nothing can be drawn, the slot stays empty.
  GenerateQuest(index);
  // Raised last, so listeners see the slot's new content.
  NotifyEndQuest(slot());
}

}  // namespace freekick
