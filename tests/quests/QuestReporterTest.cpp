/*
 * Checks how finished shots and target hits become quest steps and slot events. Each test puts
 * quests into the slots, drives the reporter through Goal and HitDiana or through the static
 * events it listens to, and reads the outcome from QuestManager, the recorded slot events or the
 * reporter's own streak counters. Those counters live in the reporter and not in the quest, so
 * giving a slot a new quest does not restart a streak.
 */
#include <gtest/gtest.h>

#include "core/GuiManager.h"
#include "physics/GoalDetermine.h"
#include "play/DianaScore.h"
#include "play/GameManager.h"
#include "play/LevelInfo.h"
#include "quests/QuestFixture.h"
#include "quests/QuestReporter.h"

namespace freekick {
namespace {

using slots = QuestManager::slots;

// The play scene's reporter over a level whose scoring each test chooses, with one worn and one
// unworn ball in the catalog.
class QuestReporterTest : public QuestFixture {
 protected:
  void SetUp() override {
    QuestFixture::SetUp();
    WriteItem("Balls", "ball_worn", true);
    WriteItem("Balls", "ball_spare", false);
    level.goalFactor = 0;
    // The pointer is static and aims at a member of this fixture, so TearDown has to clear it
    // before the fixture object is destroyed.
    GameManager::currentLevel = &level;
    reporter = &world().CreateGameObject("QuestReporter").AddComponent<QuestReporter>();
  }
  void TearDown() override {
    GameManager::currentLevel = nullptr;
    QuestFixture::TearDown();
  }
  // One quest in slot 0; the other slots stay empty.
  void Hold(const nlohmann::json& quest) {
    // "none" matches no quest in this one-quest pool, which leaves slots 1 and 2 with nothing to
    // advance.
    WritePool({quest});
    SetSlot(0, quest["questId"]);
    SetSlot(1, "none");
    SetSlot(2, "none");
    // Cleared last, so that events holds only what the shots after this call raise.
    events.clear();
  }
  static int Step(int slot = 0) { return QuestManager::GetQuestByIndex(slot).currentStep(); }

  LevelInfo level;
  QuestReporter* reporter = nullptr;
};

TEST_F(QuestReporterTest, APointsQuestAdvancesByWhatTheGoalScoresInTheLevel) {
  struct Case {
    int goalFactor;
    bool dianasInGoal, scoreOnlyInDianas;
    Area area;
    int points;
  };
  // A nonzero factor replaces the area's points and does not multiply them: factor 2 on a corner
  // gives 2, not 300. The area's points drop to 0 only when both flags are set; with just one of
  // them Top still gives 120 and Left 90.
  const Case cases[] = {
      {0, false, false, Area::CornerLeft, 150}, {0, false, false, Area::CornerRight, 150},
      {0, false, false, Area::Top, 120},        {0, false, false, Area::Left, 90},
      {0, false, false, Area::Right, 90},       {0, false, false, Area::Normal, 60},
      {0, false, false, Area::None, 0},         {2, false, false, Area::CornerLeft, 2},
      {2, true, true, Area::Normal, 2},         {0, true, true, Area::Top, 0},
      {0, true, false, Area::Top, 120},         {0, false, true, Area::Left, 90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "factor " << c.goalFactor << ", area " << AreaName(c.area));
    // The target lies far above 150, so no goal completes the quest and the event stays
    // "progress". Holding it again also puts the step back to 0; without that the second corner
    // would read 300.
    Hold(Quest("points_big", 100000));
    level.goalFactor = c.goalFactor;
    level.dianasInGoal = c.dianasInGoal;
    level.scoreOnlyInDianas = c.scoreOnlyInDianas;
    reporter->Goal(true, c.area);
    EXPECT_EQ(Step(), c.points);
    // A goal worth nothing still tells the pop-up that the quest moved.
    EXPECT_EQ(events, (std::vector<SlotEvent>{{"progress", slots::slot0}}));
  }
}

TEST_F(QuestReporterTest, EachGoalQuestCountsTheGoalsItIsAbout) {
  struct Case {
    const char* name;
    nlohmann::json quest;
    std::vector<Area> goals;  // None here is a miss
    int steps;
  };
  // A worn item outranks the area: ball_worn with area Top counts Left, Top and Normal as 3, while
  // the unworn ball_spare falls back on its area and counts 1.
  const Case cases[] = {
      {"plain goals count every goal",
       Quest("goals_all", 99),
       {Area::Normal, Area::Top, Area::None, Area::Left},
       3},
      {"an area counts its own goals",
       Quest("goals_top", 99, {{"area", "Top"}}),
       {Area::Top, Area::Left, Area::Top},
       2},
      {"Normal is an area too", Quest("goals_mid", 99, {{"area", "Normal"}}), {Area::Normal, Area::Top}, 1},
      {"a worn item counts every goal",
       Quest("goals_ball", 99, {{"item", "ball_worn"}, {"area", "Top"}}),
       {Area::Left, Area::Top, Area::Normal},
       3},
      {"an unworn item counts only its area",
       Quest("goals_ball", 99, {{"item", "ball_spare"}, {"area", "Top"}}),
       {Area::Left, Area::Top, Area::Normal},
       1},
      {"an unworn item without area counts nothing",
       Quest("goals_ball", 99, {{"item", "ball_spare"}}),
       {Area::Left, Area::Top},
       0},
      {"an item the catalog lacks is never worn",
       Quest("goals_ball", 99, {{"item", "ball_gone"}}),
       {Area::Top},
       0},
      {"a streak of its area counts each goal",
       Quest("consecutive_goals_top", 9, {{"area", "Top"}}),
       {Area::Top, Area::Top},
       2},
      {"a streak short of its steps counts nothing",
       Quest("consecutive_goals", 3),
       {Area::Top, Area::Top},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Hold(c.quest);
    // The cases share one reporter. A streak of 2 left by the "consecutive_goals_top" case would
    // make the first goal of the next case the third in a row and complete its quest, where 0
    // steps are expected.
    reporter->goalsInARow = 0;
    for (Area area : c.goals) reporter->Goal(area != Area::None, area);
    EXPECT_EQ(Step(), c.steps);
  }
}

TEST_F(QuestReporterTest, AGoalStreakCompletesAtOnceWhenItReachesTheSteps) {
  Hold(Quest("consecutive_goals_3", 3));
  // The streak runs 1, 2, 0, 1, 2, 3. The quest sees nothing until the last shot, when all 3 steps
  // arrive in one report, so there is a single "complete" event and no "progress" before it.
  const bool shots[] = {true, true, false, true, true, true};
  std::vector<int> steps;
  for (bool goal : shots) {
    reporter->Goal(goal, goal ? Area::Normal : Area::None);
    steps.push_back(Step());
  }
  EXPECT_EQ(steps, (std::vector<int>{0, 0, 0, 0, 0, 3}));
  EXPECT_EQ(events, (std::vector<SlotEvent>{{"complete", slots::slot0}}));
  EXPECT_EQ(reporter->goalsInARow, 3);
}

TEST_F(QuestReporterTest, TargetHitsCountOneEachAndAStreakCompletesWithTheWholeStreak) {
  // Unlike a goal streak, this one moves the quest with every hit. The final report adds the whole
  // streak to the steps already counted, so the step ends at 1 + 1 + 3 = 5, above the target of 3.
  Hold(Quest("consecutive_bullseye_3", 3));
  std::vector<int> steps;
  for (int hit = 0; hit < 3; ++hit) {
    reporter->HitDiana();
    steps.push_back(Step());
  }
  EXPECT_EQ(steps, (std::vector<int>{1, 2, 5}));  // reports of 1, 1, then 3
  EXPECT_EQ(events, (std::vector<SlotEvent>{
                        {"progress", slots::slot0}, {"progress", slots::slot0}, {"complete", slots::slot0}}));

  // The reporter still carries the streak of the first half; a plain quest ignores it and takes
  // one step for each hit.
  Hold(Quest("bullseye_plain", 10));
  for (int hit = 0; hit < 4; ++hit) reporter->HitDiana();
  EXPECT_EQ(Step(), 4);
}

TEST_F(QuestReporterTest, TheStreaksFollowTheShotsTheyBelongTo) {
  struct Shot {
    int hits;
    bool goal;
  };
  struct Case {
    const char* name;
    std::vector<Shot> shots;
    int dianasInARow, lastDianasInRow, goalsInARow;
  };
  // After a goal dianasInARow returns to 0 while lastDianasInRow keeps the count the shot ended
  // with, 2 in the first case. After a miss the streak survives only if it grew: 1 then 2 is kept,
  // but 1 then still 1 sets both to 0.
  const Case cases[] = {
      {"hits during a shot count until its goal", {{2, true}}, 0, 2, 1},
      {"missed shots that hit more keep the streak", {{1, false}, {1, false}}, 2, 2, 0},
      {"a shot with no new hit ends the streak", {{1, false}, {0, false}}, 0, 0, 0},
      {"a miss ends the goal streak", {{0, true}, {0, true}, {0, false}}, 0, 0, 0},
      {"goals keep the goal streak", {{0, true}, {1, true}, {0, true}}, 0, 0, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    // A new component starts each case with fresh counters, and the old pointer must not be used
    // after the restart.
    reporter = &world().CreateGameObject("QuestReporter").AddComponent<QuestReporter>();
    for (const Shot& shot : c.shots) {
      for (int i = 0; i < shot.hits; ++i) reporter->HitDiana();
      reporter->Goal(shot.goal, shot.goal ? Area::Top : Area::None);
    }
    EXPECT_EQ(reporter->dianasInARow, c.dianasInARow);
    EXPECT_EQ(reporter->lastDianasInRow, c.lastDianasInRow);
    EXPECT_EQ(reporter->goalsInARow, c.goalsInARow);
  }
}

TEST_F(QuestReporterTest, EverySlotHearsTheEventsOfItsKindWhileTheReporterIsEnabled) {
  WritePool({Quest("goals_any", 9), Quest("points_any", 999), Quest("bullseye_any", 9)});
  SetSlot(0, "bullseye_any");
  SetSlot(1, "points_any");
  SetSlot(2, "goals_any");
  // Raised through the events and not by calling the reporter, so this also checks that it is
  // subscribed. One goal from the left gives the points quest 90 and the goals quest 1.
  GoalDetermine::EventFinishShoot.Raise(true, Area::Left);
  DianaScore::OnHitDiana.Raise();
  EXPECT_EQ(Step(0), 1);
  EXPECT_EQ(Step(1), 90);
  EXPECT_EQ(Step(2), 1);

  // The empty lookup in the middle slot must not keep slot 2 from hearing the same goal.
  SetSlot(1, "retired_quest");  // no pool quest: skipped
  GoalDetermine::EventFinishShoot.Raise(true, Area::Top);
  EXPECT_EQ(Step(1), 0);
  EXPECT_EQ(Step(2), 2);

  // Disabling has to drop both subscriptions: the goal would otherwise take slot 2 to 3, and the
  // hit slot 0 to 2.
  reporter->SetEnabled(false);
  GoalDetermine::EventFinishShoot.Raise(true, Area::Top);
  DianaScore::OnHitDiana.Raise();
  EXPECT_EQ(Step(0), 1);
  EXPECT_EQ(Step(2), 2);
}

}  // namespace
}  // namespace freekick
