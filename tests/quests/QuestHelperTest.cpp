/*
 * Checks what opening the map does to the quest slots, and when the quest panel and the alert
 * badge show. Slots are filled first, then OpenMap wakes a helper that draws quests for the empty
 * ones and sets both objects; later claims must update them as well. The alert stands for a
 * completed quest waiting to be claimed, while the panel also opens when a new quest was drawn on
 * opening.
 */
#include <gtest/gtest.h>

#include <set>

#include "quests/QuestFixture.h"
#include "quests/QuestHelper.h"

namespace freekick {
namespace {

// The map's quest helper with its panel and alert badge, as the map scene holds them.
class QuestHelperTest : public QuestFixture {
 protected:
  void SetUp() override {
    QuestFixture::SetUp();
    // Four quests for three slots leave one spare, so a refill always has a quest that no other
    // slot holds.
    WritePool({Quest("goals_aa", 2), Quest("goals_bb", 2), Quest("points_cc", 2), Quest("bullseye_dd", 2)});
  }
  // `panelOpen` is the panel's state before the helper wakes, so a test can show that the helper
  // closes an open panel as well as opening a closed one. Each call points `panel` and `alert` at
  // the new objects.
  QuestHelper& OpenMap(bool panelOpen = false) {
    panel = &world().CreateGameObject("QuestPanel");
    panel->SetActive(panelOpen);
    alert = &world().CreateGameObject("QuestAlert");
    engine::GameObject& map = world().CreateGameObject("Map");
    map.SetActive(false);  // wired before it wakes, as a scene builder does
    QuestHelper& helper = map.AddComponent<QuestHelper>();
    helper.questPanel = panel;
    helper.questAlert = alert;
    map.SetActive(true);
    Frames(1);
    return helper;
  }

  engine::GameObject* panel = nullptr;
  engine::GameObject* alert = nullptr;
};

TEST_F(QuestHelperTest, AFreshSaveDrawsThreeDifferentQuestsAndShowsThePanel) {
  OpenMap();
  const std::vector<std::string> ids = SlotIds();
  // Three empty slots would all read "none" and give a set of size 1, so this also proves that the
  // slots were filled.
  EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), 3u);
  for (const std::string& id : ids) EXPECT_NE(QuestManager::GetQuestInfoById(id), nullptr) << id;
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_FALSE(alert->activeSelf());
}

// In the second row slot 1 has 2 of 2 steps, which shows both panel and alert. In the third it is
// empty and gets a new quest at step 0, so the panel opens but nothing waits to be claimed.
TEST_F(QuestHelperTest, OpeningTheMapDrawsOnlyEmptySlotsAndShowsWhatWaitsToBeClaimed) {
  struct Case {
    const char* name;
    std::vector<std::string> before;
    std::vector<int> steps;
    bool panelOpen;
    bool drawsSlot1;
    bool panelAfter, alertAfter;
  };
  const Case cases[] = {
      {"all held, none completed",
       {"goals_aa", "goals_bb", "points_cc"},
       {1, 0, 1},
       true,
       false,
       false,
       false},
      {"one completed", {"goals_aa", "goals_bb", "points_cc"}, {1, 2, 0}, false, false, true, true},
      {"one emptied", {"goals_aa", "none", "points_cc"}, {1, 0, 1}, false, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int i = 0; i < 3; ++i) SetSlot(i, c.before[i], c.steps[i]);
    OpenMap(c.panelOpen);
    const std::vector<std::string> ids = SlotIds();
    EXPECT_EQ(ids[0], c.before[0]);
    EXPECT_EQ(ids[2], c.before[2]);
    if (c.drawsSlot1) {
      // goals_aa and points_cc are held by the other slots, which leaves these two for the draw.
      EXPECT_TRUE(ids[1] == "goals_bb" || ids[1] == "bullseye_dd") << ids[1];
    } else {
      EXPECT_EQ(ids[1], c.before[1]);
    }
    EXPECT_EQ(panel->activeSelf(), c.panelAfter);
    EXPECT_EQ(alert->activeSelf(), c.alertAfter);
    Restart();
  }
}

// Slots 0 and 2 start completed, at 2 of 2 and 5 of 2. Each claim refills its slot with a quest at
// step 0, so after the second nothing is left to claim and the panel closes too, although a new
// quest was just drawn.
TEST_F(QuestHelperTest, AfterEachClaimTheAlertAndPanelFollowWhatIsLeftToClaim) {
  SetSlot(0, "goals_aa", 2);
  SetSlot(1, "goals_bb", 0);
  SetSlot(2, "points_cc", 5);
  OpenMap();
  ASSERT_TRUE(alert->activeSelf());
  QuestManager::GetQuestByIndex(0).ClaimReward();
  EXPECT_TRUE(alert->activeSelf()) << "slot 2 still waits";
  EXPECT_TRUE(panel->activeSelf());
  QuestManager::GetQuestByIndex(2).ClaimReward();
  EXPECT_FALSE(alert->activeSelf());
  EXPECT_FALSE(panel->activeSelf());
}

}  // namespace
}  // namespace freekick
