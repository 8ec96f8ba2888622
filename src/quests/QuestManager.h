#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "quests/QuestInfo.h"

namespace freekick {

// The three quest slots: drawing from the pool, progress reports, claiming rewards. Slot contents
// and progress live in the save store ("questSlot<n>", "stepSlot<n>") and are read on every access.
class QuestManager {
 public:
  enum class slots { slot0 = 0, slot1 = 1, slot2 = 2 };
  static constexpr int kSlotCount = 3;
  static constexpr std::string_view kEmptySlot = "none";
  static constexpr std::string_view kAssetFolder = "Quests";

  using EventHandlerSlot = engine::Event<slots>;
  // A step was made and the quest is not yet complete.
  static inline EventHandlerSlot OnProgressQuest;
  // The quest has just become complete.
  static inline EventHandlerSlot OnCompleteQuest;
  // The reward was claimed and a new quest drawn into the slot.
  static inline EventHandlerSlot OnEndQuest;
  static void NotifyProgressQuest(slots slot) { OnProgressQuest.Raise(slot); }
  static void NotifyCompleteQuest(slots slot) { OnCompleteQuest.Raise(slot); }
  static void NotifyEndQuest(slots slot) { OnEndQuest.Raise(slot); }

  // A handle on one slot; everything it reports is read from the save store.
  class Quest {
   public:
    explicit Quest(int slotIndex) : index(slotIndex) {}

    int index;

    std::string questId() const;
    void SetQuestId(std::string_view id);
    int currentStep() const;
    void SetCurrentStep(int value);
    slots slot() const { return static_cast<slots>(index); }

    // The stored id holds "none": nothing was drawn into the slot yet, or it was just claimed.
    bool IsEmptySlot() const { return questId().find(kEmptySlot) != std::string::npos; }
    // The pool quest the stored id finds; null for an empty slot or an id of no pool quest.
    const QuestInfo* info() const;
    void ResetSlot();
    // An empty slot, or one whose id finds no quest, is never completed.
    bool IsCompleted() const;
    // No cap: a report can carry the step count past the quest's steps.
    void ReportStep(int amount);
    // Pays the reward of a completed quest, then empties the slot and draws it again.
    void ClaimReward();
  };

  // The pool, loaded from the "Quests" folder on first use and kept for the life of the app.
  static std::vector<QuestInfo>& quests();
  static void SetQuests(std::vector<QuestInfo> pool);
  // Forgets the pool so the next use loads it again (a restart of the app, in tests).
  static void UnloadQuests();

  static Quest GetQuestByIndex(int index) { return Quest(index); }
  // The first quest of the pool whose id contains `id`; null when none does.
  static const QuestInfo* GetQuestInfoById(std::string_view id);
  // Advances the first slot, in slot order, whose stored id contains `id` and whose quest is not
  // completed; dropped when there is none.
  static void ReportQuest(std::string_view id, int amount);
  // Draws a quest into the slot, weighted by the quests' draw thresholds and never one that any slot
  // holds (the drawn slot included); with no candidate the slot keeps what it has.
  static void GenerateQuest(int index);
};

}  // namespace freekick
