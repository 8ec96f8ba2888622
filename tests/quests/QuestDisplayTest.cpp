/*
 * Checks what the player reads of the quests: the text made for a quest, the cards on the map and
 * the pop-up during play. The widget tests store quest ids and steps in the slots, drive the
 * widgets by activating the panel, clicking buttons or reporting progress, and read back texts,
 * fills and sprite names. Cards are read only after the panel is active and a frame has run, while
 * the pop-up answers a report at once. The expected strings rest on the four quests that SetUp
 * writes and on the shipped phrase file.
 */
#include <gtest/gtest.h>

#include "core/GuiManager.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "quests/QuestFixture.h"
#include "quests/QuestPanel.h"
#include "quests/QuestPopup.h"
#include "quests/QuestSetter.h"
#include "quests/QuestSetterInGame.h"
#include "quests/QuestText.h"

namespace freekick {
namespace {

using slots = QuestManager::slots;

// The map's quest cards and the play scene's pop-up as their prefabs build them, over a pool of the
// test's own and the generated sprites of the build.
class QuestDisplayTest : public QuestFixture {
 protected:
  void SetUp() override {
    QuestFixture::SetUp();
    const std::filesystem::path generated = std::getenv("FREEKICK_ASSETS");
    for (const char* folder : {"UIReferences", "Icons/Quests", "Fonts"}) {
      std::filesystem::create_directories(folder_ / "assets" / folder);
      // Files the base set-up already put in the test folder are kept, because skip_existing
      // passes them by instead of failing on them.
      std::filesystem::copy(
          generated / folder, folder_ / "assets" / folder,
          std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
    }
    WriteItem("Balls", "ball_blaze", true, {{"itemName", "Blaze"}});
    // points_many has neither a translationId nor a rewardType, so it covers the fallbacks: its
    // text is its questName and its reward is not lives. goals_ball names the item written just
    // above, whose itemName ends up in the card's text.
    WritePool({Quest("goals_five", 5,
                     {{"translationId", 140},
                      {"reward", 3},
                      {"rewardType", "lives"},
                      {"icon", "Icons/Quests/goals"}}),
               Quest("points_many", 900, {{"reward", 7}, {"icon", "Icons/Quests/points"}}),
               Quest("bullseye_two", 2, {{"translationId", 146}, {"icon", "Icons/Quests/bullseye"}}),
               Quest("goals_ball", 4, {{"translationId", 142}, {"item", "ball_blaze"}})});
    canvas = &world().CreateGameObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
  }

  // The cards in a window of their own, built hidden as the map's panel is.
  engine::GameObject& Panel() {
    // The window is inactive while the cards are attached, so a test can still fill the slots
    // before it activates the panel and the cards read them.
    engine::GameObject& window = world().CreateGameObject("QuestPanel", &canvas->transform());
    window.SetActive(false);
    BuildQuestCards(window);
    return window;
  }
  QuestSetter& Card(int index) {
    return *world().Find("QuestCard" + std::to_string(index))->GetComponent<QuestSetter>();
  }
  // A missing image and an image without a sprite both give "(none)", so a failed check prints a
  // name instead of dereferencing null.
  static std::string SpriteOf(const engine::Image* image) {
    return image && image->sprite() ? image->sprite()->name : "(none)";
  }

  engine::GameObject* canvas = nullptr;
};

// Leaves translationId alone, since the case table below sets it separately for each row.
QuestInfo Described(std::string name, int steps, Area area, std::string item = "") {
  QuestInfo quest;
  quest.questName = std::move(name);
  quest.steps = steps;
  quest.area = area;
  quest.itemAsset = std::move(item);
  return quest;
}

// With translationId 0 the quest's own questName is the template; with 141 or 142 the phrase of
// the stored language replaces it, which is why those rows are named "ignored". A placeholder
// without a value stays as written: #VAR# at 0 steps, #AREA# for Area::None, #ITEM# for an unknown
// item. Area::Normal does count as a value, an empty one, hence "Goals in !".
TEST_F(QuestDisplayTest, TheQuestTextFillsOnlyThePlaceholdersItHasValuesFor) {
  struct Case {
    QuestInfo quest;
    int translationId;
    int language;
    const char* text;
  };
  const Case cases[] = {
      {Described("Score #VAR# goals, #VAR# at most", 10, Area::None), 0, 1, "Score 10 goals, 10 at most"},
      {Described("Goals in #AREA#!", 3, Area::Normal), 0, 1, "Goals in !"},
      {Described("Goals in #AREA#!", 3, Area::None), 0, 1, "Goals in #AREA#!"},
      {Described("Goals in #AREA#!", 3, Area::CornerRight), 0, 1, "Goals in the top right corner!"},
      {Described("#VAR# with #ITEM#", 0, Area::None, "ball_blaze"), 0, 1, "#VAR# with Blaze"},
      {Described("#VAR# with #ITEM#", 2, Area::None, "ball_gone"), 0, 1, "2 with #ITEM#"},
      {Described("ignored", 3, Area::Top), 141, 1, "Score 3 goals into the top of the goal"},
      {Described("ignored", 3, Area::Left), 141, 2, "Marca 3 goles en el lado izquierdo"},
      {Described("ignored", 4, Area::None, "ball_blaze"), 142, 2, "Marca 4 goles con Blaze"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // No frame runs between this and Describe, so the text has to follow a language change at
    // once.
    engine::Preferences::SetInt(std::string(SentencesReader::kLanguageKey), c.language);
    QuestInfo quest = c.quest;
    quest.translationId = c.translationId;
    EXPECT_EQ(QuestText::Describe(quest), c.text);
  }
}

// The first row is past its goal: the bar text keeps the raw 7/5 while the fill stops at 1.0, and
// caption and button sprite switch to the claim look. The second is partway, 360 / 900 = 0.4, and
// keeps the in-progress look.
TEST_F(QuestDisplayTest, ACardShowsItsQuestRewardAndWhetherItCanBeClaimed) {
  struct Case {
    const char* id;
    int step;
    const char* text;
    const char* bar;
    float fill;
    const char* reward;
    const char* rewardIcon;
    const char* caption;
    const char* button;
    const char* icon;
  };
  const Case cases[] = {
      {"goals_five", 7, "Score 5 goals", "7/5", 1.0f, "+3", "UIReferences/vidas", "Claim!",
       "UIReferences/accept", "Icons/Quests/goals"},
      {"points_many", 360, "Quest points_many", "360/900", 0.4f, "+7", "UIReferences/balonoro", "In progress",
       "UIReferences/reward", "Icons/Quests/points"},
  };
  engine::GameObject* panel = &Panel();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    SetSlot(1, c.id, c.step);
    panel->SetActive(true);
    Frames(1);
    const QuestSetter& card = Card(1);
    EXPECT_EQ(card.questName->text(), c.text);
    EXPECT_EQ(card.barAmount->text(), c.bar);
    EXPECT_FLOAT_EQ(card.progressBar->fillAmount(), c.fill);
    EXPECT_EQ(card.rewardAmount->text(), c.reward);
    EXPECT_EQ(SpriteOf(card.rewardIcon), c.rewardIcon);
    EXPECT_EQ(card.rewardTextButton->text(), c.caption);
    EXPECT_EQ(SpriteOf(card.rewardButton->GetComponent<engine::Image>()), c.button);
    EXPECT_EQ(SpriteOf(card.icon), c.icon);
    // Hiding the panel makes the next SetActive(true) a real change, so the same card has to pick
    // up the slot's new quest when it is shown again.
    panel->SetActive(false);
  }
}

// Slot 0 is complete at 5 of 5 and the other two are not. Lives start at 9 so that the reward of 3
// meets the cap: the balance ends at 10, while the message still names the full 3.
TEST_F(QuestDisplayTest, AClaimOnTheMapPaysRedrawsAndBadgesOnlyItsOwnCard) {
  SetSlot(0, "goals_five", 5);
  SetSlot(1, "points_many", 10);
  SetSlot(2, "bullseye_two", 0);
  GuiManager::SetLives(9);
  Panel().SetActive(true);
  Frames(1);
  const std::string untouched = Card(1).questName->text();

  Card(1).rewardButton->Click();  // not completed: nothing
  EXPECT_EQ(QuestManager::GetQuestByIndex(1).questId(), "points_many");
  Card(0).rewardButton->Click();

  EXPECT_EQ(GuiManager::lives(), 10);
  EXPECT_EQ(messages, std::vector<std::string>{"You got 3 lives!"});
  // Drawn from what the other slots do not hold, the claimed quest included, and shown at once.
  const std::string drawn = QuestManager::GetQuestByIndex(0).questId();
  // Slots 1 and 2 hold the other two quests of the pool, which leaves these two for the draw. This
  // is an ASSERT because the expected text and step count below are chosen by which one came up.
  ASSERT_TRUE(drawn == "goals_ball" || drawn == "goals_five") << drawn;
  EXPECT_EQ(Card(0).questName->text(),
            drawn == "goals_ball" ? "Score 4 goals wearing Blaze" : "Score 5 goals");
  EXPECT_EQ(Card(0).barAmount->text(), drawn == "goals_ball" ? "0/4" : "0/5");
  EXPECT_EQ(Card(0).rewardTextButton->text(), "In progress");
  EXPECT_EQ(Card(1).questName->text(), untouched);
  // The badge marks a card whose quest was replaced while the panel was open; cards 1 and 2 kept
  // theirs.
  EXPECT_TRUE(Card(0).newLabel->activeSelf());
  EXPECT_FALSE(Card(1).newLabel->activeSelf());
  EXPECT_FALSE(Card(2).newLabel->activeSelf());
}

// The stored step of 3 must not show either: without a pool record there are no steps to set it
// against, so the bar text stays empty along with the name and icon.
TEST_F(QuestDisplayTest, ACardWhoseSlotFindsNoQuestShowsNothingNew) {
  SetSlot(2, "retired_quest", 3);
  Panel().SetActive(true);
  Frames(1);
  EXPECT_EQ(Card(2).questName->text(), "");
  EXPECT_EQ(Card(2).barAmount->text(), "");
  EXPECT_EQ(SpriteOf(Card(2).icon), "(none)");
}

// Reports reach the pop-up through QuestManager, and a report that arrives while it is open waits
// its turn. The test opens it twice, closing it once by a tap and once by letting its time run
// out.
TEST_F(QuestDisplayTest, ThePopUpShowsReportsOneAtATimeAsItClosesByTimeOrTap) {
  SetSlot(0, "bullseye_two", 0);
  SetSlot(1, "goals_five", 3);
  const auto* setter = BuildQuestPopup(*canvas).GetComponent<QuestSetterInGame>();
  engine::GameObject* popup = setter->questObject;
  ASSERT_EQ(popup->name(), "QuestPopup");
  Frames(1);
  ASSERT_FALSE(popup->activeSelf());

  // One shot that scores and hits a target: two reports in the same frame.
  QuestManager::ReportQuest("goals_five", 1);
  QuestManager::ReportQuest("bullseye_two", 2);
  EXPECT_TRUE(popup->activeSelf());
  // The first report is shown without a frame in between: slot 1 goes from 3 to 4 of 5, so the
  // fill is 4 / 5 = 0.8.
  EXPECT_EQ(setter->questName->text(), "Score 5 goals");
  EXPECT_EQ(setter->barAmount->text(), "4/5");
  EXPECT_FLOAT_EQ(setter->progressBar->fillAmount(), 0.8f);
  Frames(5);
  EXPECT_EQ(setter->questName->text(), "Score 5 goals") << "the second waits while the first is open";

  popup->GetComponent<engine::Button>()->Click();  // a tap closes it
  EXPECT_FALSE(popup->activeSelf());
  // The tap only closes the pop-up; the waiting report opens it again on the next frame.
  Frames(1);
  EXPECT_TRUE(popup->activeSelf());
  EXPECT_EQ(setter->questName->text(), "Hit 2 targets");
  EXPECT_EQ(setter->barAmount->text(), "2/2");
  EXPECT_EQ(SpriteOf(setter->icon), "Icons/Quests/bullseye");

  // Untouched, it closes itself 2.5 s of game time after it opened, and each report opens it once.
  Frames(140);
  // At 60 frames a second 2.5 s is 150 frames, so looking after 140 and again after 160 brackets
  // the closing time with ten frames to spare on each side.
  EXPECT_TRUE(popup->activeSelf());
  Frames(20);
  EXPECT_FALSE(popup->activeSelf());
  // A few more frames would reopen the pop-up if a report had been left in the queue after it was
  // shown.
  Frames(3);
  EXPECT_FALSE(popup->activeSelf());
}

}  // namespace
}  // namespace freekick
