/*
 * Lets a scenario read and change the quest slots through two queries, one for the quest id and
 * one for the step. Both pass their argument through SlotOf, so a bad slot number is turned away
 * before a quest is touched. Reading a bad slot gives no value, which fails an expectation but
 * lets the script go on; writing to one returns false, which ends the script.
 */
#include "app/QuestQueries.h"

#include <optional>
#include <string>

#include "app/ScenarioRunner.h"
#include "core/SerializationManager.h"
#include "quests/QuestManager.h"

namespace freekick {
namespace {

// A slot named by its number, 0 to 2.
std::optional<QuestManager::Quest> SlotOf(const std::string& argument) {
  const std::optional<int32_t> index = SerializationManager::ParseInt(argument);
  // The range is checked here so that GetQuestByIndex is only asked for indexes from 0 up to
  // kSlotCount - 1; text that is not a number ends the same way as a number out of range.
  if (!index || *index < 0 || *index >= QuestManager::kSlotCount) return std::nullopt;
  return QuestManager::GetQuestByIndex(*index);
}

}  // namespace

void RegisterQuestQueries() {
  ScenarioRunner::RegisterQuery("quest", {true,
                                          [](const std::string& slot) -> std::optional<std::string> {
                                            if (auto quest = SlotOf(slot)) return quest->questId();
                                            return std::nullopt;
                                          },
                                          [](const std::string& slot, const std::string& id) {
                                            auto quest = SlotOf(slot);
                                            // Only the slot is checked; the id is handed on as the
                                            // script wrote it.
                                            if (quest) quest->SetQuestId(id);
                                            return quest.has_value();
                                          }});
  ScenarioRunner::RegisterQuery("questStep", {true,
                                              [](const std::string& slot) -> std::optional<std::string> {
                                                if (auto quest = SlotOf(slot))
                                                  return std::to_string(quest->currentStep());
                                                return std::nullopt;
                                              },
                                              [](const std::string& slot, const std::string& value) {
                                                auto quest = SlotOf(slot);
                                                const std::optional<int32_t> step =
                                                    SerializationManager::ParseInt(value);
                                                // Slot and number must both be good before anything
                                                // is written: `set questStep -1 2` and `set
                                                // questStep 0 x` change nothing and fail.
                                                if (quest && step) quest->SetCurrentStep(*step);
                                                return quest && step;
                                              }});
}

}  // namespace freekick
