/*
 * Gives the quest tests a world in which they choose the pool and the slots and can see every slot
 * event, message and analytics event that follows. A test usually calls WritePool, then SetSlot,
 * then acts and compares the recorded lists. The quest manager and the event sources are static
 * and outlive a test, so SetUp starts from an unloaded pool and TearDown detaches every handler.
 */
#pragma once

#include <array>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/SentencesReader.h"
#include "core/WorldFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "meta/MsgManager.h"
#include "quests/QuestManager.h"
#include "services/AnalyticsManager.h"

namespace freekick {

// A world with the shipped phrase file and a dictionary, an analytics manager whose events and a
// message box whose messages are kept, a quest pool of the test's own records, and a record of the three slot
// events.
class QuestFixture : public WorldFixture {
 protected:
  // The defaulted comparison lets a test match a whole list of events at once, which checks their
  // order and number as well as their contents.
  struct SlotEvent {
    std::string kind;  // "progress", "complete" or "end"
    QuestManager::slots slot;
    bool operator==(const SlotEvent&) const = default;
  };

  void SetUp() override {
    WorldFixture::SetUp();
    std::filesystem::create_directories(folder_ / "assets" / "Languages");
    std::filesystem::copy_file(
        std::filesystem::path(FREEKICK_SOURCE_DIR) / "assets/Languages/GameMessages.txt",
        folder_ / "assets/Languages/GameMessages.txt");
    QuestManager::UnloadQuests();
    // A fixed seed makes the quest draws repeat from run to run; tests that need certain numbers
    // seed again themselves.
    engine::Random::InitState(7);
    AnalyticsManager::SetSink([this](const AnalyticsEvent& e) { analytics.push_back(e); });
    messageSubscription_ =
        MsgManager::OnShowMsg.Add([this](const std::string& text) { messages.push_back(text); });
    engine::GameObject& services = world().CreateGameObject("Services");
    services.AddComponent<SentencesReader>();
    services.AddComponent<AnalyticsManager>();
    // The order matters: TearDown removes these connections by index, 0 for progress, 1 for
    // completion and 2 for the end of a quest.
    subscriptions_ = {QuestManager::OnProgressQuest.Add([this](QuestManager::slots s) {
                        events.push_back({"progress", s});
                      }),
                      QuestManager::OnCompleteQuest.Add([this](QuestManager::slots s) {
                        events.push_back({"complete", s});
                      }),
                      QuestManager::OnEndQuest.Add([this](QuestManager::slots s) {
                        events.push_back({"end", s});
                      })};
    Frames(1);  // the dictionary loads when it starts
  }

  // The handlers and the sink capture this fixture, so they must be gone before it is destroyed,
  // or a later test's events would call into a dead object.
  void TearDown() override {
    QuestManager::OnProgressQuest.Remove(subscriptions_[0]);
    QuestManager::OnCompleteQuest.Remove(subscriptions_[1]);
    QuestManager::OnEndQuest.Remove(subscriptions_[2]);
    MsgManager::OnShowMsg.Remove(messageSubscription_);
    AnalyticsManager::SetSink(nullptr);
    QuestManager::UnloadQuests();
    WorldFixture::TearDown();
  }

  // A quest record: plain goals unless `extra` says otherwise.
  static nlohmann::json Quest(const std::string& id, int steps,
                              nlohmann::json extra = nlohmann::json::object()) {
    // A quest can be drawn when its ratio is at least a number from 0 to 99, so 100 makes it a
    // candidate in every draw. Keys in `extra` replace these defaults.
    nlohmann::json record = {{"questId", id}, {"questName", "Quest " + id}, {"steps", steps}, {"ratio", 100}};
    record.update(extra);
    return record;
  }
  // The pool, in the order given (and nothing else).
  void WritePool(const std::vector<nlohmann::json>& records) {
    std::filesystem::remove_all(folder_ / "assets" / "Quests");
    // Numbering from 10 keeps the prefix at two digits for up to 90 records, so the file names
    // sort as text in the order given. Tests of id matching depend on that order.
    for (size_t i = 0; i < records.size(); ++i) {
      WriteRecord("Quests", std::to_string(10 + i) + "_" + records[i]["questId"].get<std::string>(),
                  records[i]);
    }
    // Drops the pool already in memory, so the next access reads the files just written.
    QuestManager::UnloadQuests();
  }
  // The id is stored without a check against the pool, which lets tests plant unknown ids or
  // "none" for an empty slot.
  static void SetSlot(int index, const std::string& id, int step = 0) {
    QuestManager::GetQuestByIndex(index).SetQuestId(id);
    QuestManager::GetQuestByIndex(index).SetCurrentStep(step);
  }
  static std::vector<std::string> SlotIds() {
    std::vector<std::string> ids;
    for (int i = 0; i < QuestManager::kSlotCount; ++i)
      ids.push_back(QuestManager::GetQuestByIndex(i).questId());
    return ids;
  }

  std::vector<SlotEvent> events;
  std::vector<std::string> messages;
  std::vector<AnalyticsEvent> analytics;

 private:
  std::array<engine::Connection, 3> subscriptions_;
  engine::Connection messageSubscription_;
};

}  // namespace freekick
