#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/GuiManager.h"
#include "core/SerializationManager.h"
#include "quests/QuestFixture.h"
#include "quests/QuestHelper.h"

namespace freekick {
namespace {

using slots = QuestManager::slots;

class QuestManagerTest : public QuestFixture {};

TEST_F(QuestManagerTest, SlotsLiveInTheSaveStoreAndReadNoneWhenNothingWasStored) {
  WritePool({Quest("goals_06", 6)});
  EXPECT_EQ(SlotIds(), (std::vector<std::string>{"none", "none", "none"}));
  for (int i = 0; i < QuestManager::kSlotCount; ++i) {
    EXPECT_EQ(QuestManager::GetQuestByIndex(i).currentStep(), 0);
    EXPECT_FALSE(QuestManager::GetQuestByIndex(i).IsCompleted());
  }
  EXPECT_FALSE(QuestHelper::CheckCompletedQuests());

  SerializationManager::SaveFile("questSlot2", "goals_06");
  SerializationManager::SaveFile("stepSlot2", 6);
  Restart();
  QuestManager::UnloadQuests();
  EXPECT_EQ(QuestManager::GetQuestByIndex(2).questId(), "goals_06");
  EXPECT_TRUE(QuestManager::GetQuestByIndex(2).IsCompleted());
  EXPECT_TRUE(QuestHelper::CheckCompletedQuests());
}

TEST_F(QuestManagerTest, AReportAddsItsWholeAmountAndRaisesProgressOrCompletionOnce) {
  struct Case {
    int steps, before, amount;
    int after;
    std::vector<std::string> kinds;
  };
  const Case cases[] = {
      {5, 4, 3, 7, {"complete"}},  // past the steps, no cap, no progress event
      {5, 0, 1, 1, {"progress"}}, {5, 3, 2, 5, {"complete"}},
      {5, 2, 0, 2, {"progress"}},  // a goal worth no points still tells the quest moved
      {5, 5, 1, 5, {}},            // a completed quest receives no more reports
  };
  WritePool({Quest("points_test", 5)});
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.before << " of " << c.steps << " + " << c.amount);
    SetSlot(1, "points_test", c.before);
    events.clear();
    analytics.clear();
    QuestManager::ReportQuest("points_test", c.amount);
    EXPECT_EQ(QuestManager::GetQuestByIndex(1).currentStep(), c.after);
    std::vector<std::string> kinds;
    for (const SlotEvent& e : events) {
      kinds.push_back(e.kind);
      EXPECT_EQ(e.slot, slots::slot1);
    }
    EXPECT_EQ(kinds, c.kinds);
    const bool completed = c.kinds == std::vector<std::string>{"complete"};
    ASSERT_EQ(analytics.size(), completed ? 1u : 0u);
    if (completed) {
      EXPECT_EQ(analytics[0], AnalyticsEvent::Make("Quest - Completed", "points_test", "", -1));
    }
  }
}

TEST_F(QuestManagerTest, OnlyTheFirstUncompletedSlotWhoseIdContainsTheReportAdvances) {
  WritePool({Quest("goals_aa", 2), Quest("goals_bb", 2), Quest("bullseye_cc", 2)});
  SetSlot(0, "bullseye_cc");
  SetSlot(1, "goals_aa");
  SetSlot(2, "goals_bb");
  const auto steps = [] {
    std::vector<int> out;
    for (int i = 0; i < QuestManager::kSlotCount; ++i)
      out.push_back(QuestManager::GetQuestByIndex(i).currentStep());
    return out;
  };
  QuestManager::ReportQuest("goals", 1);
  EXPECT_EQ(steps(), (std::vector<int>{0, 1, 0}));
  QuestManager::ReportQuest("goals", 1);  // completes slot 1
  QuestManager::ReportQuest("goals", 1);  // so this one passes it by
  EXPECT_EQ(steps(), (std::vector<int>{0, 2, 1}));
  QuestManager::ReportQuest("points", 1);  // no slot holds it: dropped
  EXPECT_EQ(steps(), (std::vector<int>{0, 2, 1}));
  EXPECT_EQ(events, (std::vector<SlotEvent>{
                        {"progress", slots::slot1}, {"complete", slots::slot1}, {"progress", slots::slot2}}));
}

TEST_F(QuestManagerTest, QuestIdsAreMatchedByContainment) {
  // The longer id comes first in the pool, so a slot holding the shorter one is read as the longer.
  WritePool({Quest("goals_06_long", 10, {{"reward", 9}}), Quest("goals_06", 6, {{"reward", 2}})});
  SetSlot(0, "goals_06", 6);
  EXPECT_EQ(QuestManager::GetQuestInfoById("goals_06")->questId, "goals_06_long");
  EXPECT_FALSE(QuestManager::GetQuestByIndex(0).IsCompleted()) << "the steps are the first match's 10";

  SetSlot(0, "s_06", 0);  // a part of an id finds the quest whose id contains it
  ASSERT_NE(QuestManager::GetQuestByIndex(0).info(), nullptr);
  EXPECT_EQ(QuestManager::GetQuestByIndex(0).info()->questId, "goals_06_long");
  QuestManager::ReportQuest("s_0", 4);  // and a report for a part of the stored id reaches the slot
  EXPECT_EQ(QuestManager::GetQuestByIndex(0).currentStep(), 4);

  SetSlot(0, "retired_quest", 99);  // an id of no pool quest is never completed
  EXPECT_FALSE(QuestManager::GetQuestByIndex(0).IsCompleted());
  EXPECT_EQ(QuestManager::GetQuestByIndex(0).info(), nullptr);
  EXPECT_EQ(QuestManager::GetQuestInfoById("bullseye"), nullptr);
}

// A slot naming no quest of the pool (corrupt, or retired) is empty, so the next draw refills it.
TEST_F(QuestManagerTest, AnUnknownIdInASlotIsAnEmptySlot) {
  WritePool({Quest("goals_06", 6, {{"reward", 2}})});
  for (const char* stored : {"retired_quest", "", "\x01\xff"}) {
    SetSlot(0, stored, 3);
    EXPECT_TRUE(QuestManager::GetQuestByIndex(0).IsEmptySlot()) << stored;
  }
  SetSlot(0, "goals_06", 3);
  EXPECT_FALSE(QuestManager::GetQuestByIndex(0).IsEmptySlot());
}

TEST_F(QuestManagerTest, ClaimingPaysCapsLivesSaysSoAndRedrawsTheSlot) {
  struct Case {
    const char* rewardType;
    int reward, lives, hardCoins;
    int livesAfter, hardCoinsAfter;
    const char* message;
  };
  const Case cases[] = {
      {"lives", 3, 9, 0, 10, 0, "You got 3 lives!"},  // the wallet caps lives at 10
      {"lives", 2, 4, 0, 6, 0, "You got 2 lives!"},
      {"hardCoins", 5, 10, 2, 10, 7, "You got 5 gold balls!"},
  };
  WritePool({Quest("claimed_quest", 2), Quest("goals_other", 3), Quest("points_third", 3),
             Quest("bullseye_fourth", 3)});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    QuestManager::quests()[0].rewardType =
        std::string(c.rewardType) == "lives" ? QuestInfo::rewards::lives : QuestInfo::rewards::hardCoins;
    QuestManager::quests()[0].reward = c.reward;
    GuiManager::SetLives(c.lives);
    GuiManager::SetHardCoins(c.hardCoins);
    SetSlot(0, "goals_other", 1);
    SetSlot(1, "claimed_quest", 2);
    SetSlot(2, "points_third", 0);
    events.clear();
    messages.clear();
    analytics.clear();

    QuestManager::GetQuestByIndex(1).ClaimReward();

    EXPECT_EQ(GuiManager::lives(), c.livesAfter);
    EXPECT_EQ(GuiManager::hardCoins(), c.hardCoinsAfter);
    EXPECT_EQ(messages, std::vector<std::string>{c.message});
    EXPECT_EQ(analytics, std::vector<AnalyticsEvent>{
                             AnalyticsEvent::Make("Quest - Claim Reward", "claimed_quest", "", -1)});
    EXPECT_EQ(events, (std::vector<SlotEvent>{{"end", slots::slot1}}));
    // Emptied, then drawn from what the two other slots do not hold: the claimed quest may return.
    const std::string drawn = QuestManager::GetQuestByIndex(1).questId();
    EXPECT_TRUE(drawn == "claimed_quest" || drawn == "bullseye_fourth") << drawn;
    EXPECT_EQ(QuestManager::GetQuestByIndex(1).currentStep(), 0);
  }
}

TEST_F(QuestManagerTest, ClaimingAnUncompletedOrEmptySlotChangesNothing) {
  WritePool({Quest("goals_06", 6, {{"reward", 5}})});
  GuiManager::SetHardCoins(1);
  SetSlot(0, "goals_06", 5);
  QuestManager::GetQuestByIndex(0).ClaimReward();
  QuestManager::GetQuestByIndex(1).ClaimReward();
  EXPECT_EQ(GuiManager::hardCoins(), 1);
  EXPECT_EQ(SlotIds(), (std::vector<std::string>{"goals_06", "none", "none"}));
  EXPECT_EQ(QuestManager::GetQuestByIndex(0).currentStep(), 5);
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(messages.empty());
}

TEST_F(QuestManagerTest, ADrawNeverTakesAQuestThatASlotHolds) {
  WritePool({Quest("goals_aa", 1), Quest("goals_bb", 1), Quest("goals_cc", 1)});
  for (int seed = 0; seed < 12; ++seed) {
    engine::Random::InitState(seed);
    for (int i = 0; i < QuestManager::kSlotCount; ++i) SetSlot(i, "none");
    for (int i = 0; i < QuestManager::kSlotCount; ++i) QuestManager::GenerateQuest(i);
    const std::vector<std::string> ids = SlotIds();
    EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), 3u) << "seed " << seed;
  }
  // Every quest is held, the drawn slot's own included: no candidate, and the slot keeps its quest.
  const std::vector<std::string> before = SlotIds();
  QuestManager::GenerateQuest(0);
  EXPECT_EQ(SlotIds(), before);
  // With no candidate an empty slot stays empty.
  QuestManager::quests()[0].ratio = -1;
  SetSlot(0, "none");
  SetSlot(1, "goals_bb");
  SetSlot(2, "goals_cc");
  QuestManager::GenerateQuest(0);
  EXPECT_EQ(QuestManager::GetQuestByIndex(0).questId(), "none");
}

// The seed after which the engine's generator first gives `wanted` in [0, 100).
int SeedDrawing(int wanted) {
  for (int seed = 0;; ++seed) {
    engine::Random::InitState(seed);
    if (engine::Random::Range(0, 100) == wanted) return seed;
  }
}

TEST_F(QuestManagerTest, AQuestIsACandidateWhenItsThresholdIsAtLeastTheNumberDrawn) {
  // The draw's first number is its threshold, so seeding picks it; these are the edges of the ratios.
  const int draws[] = {0, 1, 24, 25, 49, 50, 98, 99};
  const float ratios[] = {-1.0f, 0.0f, 24.9f, 49.5f, 98.0f, 99.0f, 150.0f};
  QuestManager::SetQuests({});
  QuestManager::quests().emplace_back().questId = "goals_only";
  for (int drawn : draws) {
    const int seed = SeedDrawing(drawn);
    for (float ratio : ratios) {
      SCOPED_TRACE(testing::Message() << "ratio " << ratio << ", drawn " << drawn);
      QuestManager::quests()[0].ratio = ratio;
      engine::Random::InitState(seed);
      QuestManager::GenerateQuest(0);
      EXPECT_EQ(QuestManager::GetQuestByIndex(0).questId(),
                ratio >= static_cast<float>(drawn) ? "goals_only" : "none");
      QuestManager::GetQuestByIndex(0).SetQuestId("none");
    }
  }
}

TEST_F(QuestManagerTest, TheDrawPicksUniformlyAmongTheCandidates) {
  WritePool({Quest("goals_aa", 1), Quest("goals_bb", 1), Quest("goals_cc", 1), Quest("goals_dd", 1)});
  // Every draw writes the save store, so the count stays small; four standard deviations of a count
  // at p = 1/4 of 240 draws is 27.
  constexpr int kDraws = 240;
  std::map<std::string, int> picks;
  for (int i = 0; i < kDraws; ++i) {
    QuestManager::GetQuestByIndex(0).SetQuestId("none");
    QuestManager::GenerateQuest(0);
    ++picks[QuestManager::GetQuestByIndex(0).questId()];
  }
  ASSERT_EQ(picks.size(), 4u);
  for (const auto& [id, count] : picks) EXPECT_NEAR(count, kDraws / 4, 27) << id;
}

}  // namespace
}  // namespace freekick
