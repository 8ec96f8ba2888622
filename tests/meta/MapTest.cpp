/*
 * Tests the level map: the star total, the look of a level node, what a click on it leads to, and
 * the scroller that offers the next level and centres the view on a node. Level records are
 * written first, then looked up through the registry and given to nodes built like those of the
 * scene. The fixture listens to the static pre-game, lives-panel and message events and collects
 * what they carry, so most outcomes are checked as lists and counts instead of open screens. The
 * last test needs none of this and builds a bare canvas to check the scroll arithmetic alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GuiManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "meta/LevelSetter.h"
#include "meta/MetaFixture.h"
#include "meta/MsgManager.h"
#include "meta/PanelManager.h"
#include "meta/PreGameSetter.h"
#include "meta/ScrollSetter.h"
#include "meta/StarsSetter.h"
#include "meta/TweenAnimation.h"
#include "play/LevelInfo.h"

namespace freekick {
namespace {

// What the map's events carried during a test.
class MapTest : public MetaFixture {
 protected:
  void SetUp() override {
    // The base comes first because the dictionary needs both the world and the phrase file it
    // creates.
    MetaFixture::SetUp();
    LoadDictionary();
    // The level's id is kept instead of its pointer, so results compare directly with the expected
    // lists of names.
    opened = PreGameSetter::OpenPreGame.Add([this](LevelInfo* level) { preGame.push_back(level->levelId); });
    livesPanel = PanelManager::ShowLivesPanel.Add([this] { ++livesPanels; });
    message = MsgManager::OnShowMsg.Add([this](const std::string& text) { messages.push_back(text); });
  }
  void TearDown() override {
    // The events are static and outlive the test, while the handlers capture this fixture. Left
    // connected, they would be called on a destroyed object by a later test.
    PreGameSetter::OpenPreGame.Remove(opened);
    PanelManager::ShowLivesPanel.Remove(livesPanel);
    MsgManager::OnShowMsg.Remove(message);
    MetaFixture::TearDown();
  }

  // A map node as the scene builds it: icon and button on the node, its number, three star marks, and
  // for the decorations a masked shine and a tweened badge.
  LevelSetter& Node(const std::string& name, LevelInfo& level, int index) {
    // The scope stays open until the level and index are set. The setter gets no references to the
    // label, marks or decorations; it has to find them among the children made here. It keeps a
    // pointer to the level, which must therefore outlive the node.
    engine::World::BuildScope scope(world());
    engine::GameObject& node = Make(name);
    node.AddComponent<engine::Image>();
    node.AddComponent<engine::Button>();
    Make("Number", &node).AddComponent<engine::Text>();
    engine::GameObject& stars = Make("Stars", &node);
    for (int i = 0; i < 3; ++i) Make("Star" + std::to_string(i), &stars).AddComponent<engine::Toggle>();
    Make("Shine", &node).AddComponent<engine::Mask>();
    Make("Badge", &node).AddComponent<TweenAnimation>();
    LevelSetter& setter = node.AddComponent<LevelSetter>();
    setter.level = &level;
    setter.index = index;
    return setter;
  }
  // Writes the shared total directly, so a test can pick a star count without giving any level
  // stars.
  void SetStars(int total) { StarsSetter::stars = total; }

  std::vector<std::string> preGame;
  std::vector<std::string> messages;
  int livesPanels = 0;

 private:
  engine::Connection opened;
  engine::Connection livesPanel;
  engine::Connection message;
};

TEST_F(MapTest, TheStarTotalAddsTheRegistryAndTheCountersEventLevels) {
  WriteLevel("Level000", {{"unlockedAtStart", true}});
  WriteLevel("Level001");
  WriteLevel("LevelEvent00");
  Level("Level000").SetStarAmount(2);
  Level("Level001").SetStarAmount(1);
  Level("LevelEvent00").SetStarAmount(3);
  // The registry alone gives 2 + 1 + 3 = 6. Listing the event adds its 3 again for 9, and listing
  // Level001 as well adds 1 more for 10.
  struct Case {
    std::vector<std::string> events;
    int total;
  };
  // An event level that is also in the registry counts twice when the counter lists it.
  for (const Case& c : {Case{{}, 6}, Case{{"LevelEvent00"}, 9}, Case{{"LevelEvent00", "Level001"}, 10}}) {
    SCOPED_TRACE(c.total);
    engine::GameObject& go = Make("Stars");
    // The counter is kept inactive until its label and events are in place, because activating it
    // is what computes the total.
    go.SetActive(false);
    auto& text = go.AddComponent<engine::Text>();
    auto& counter = go.AddComponent<StarsSetter>();
    counter.label = &text;
    for (const std::string& id : c.events) counter.events.push_back(&Level(id));
    go.SetActive(true);
    EXPECT_EQ(StarsSetter::stars, c.total);
    EXPECT_EQ(text.text(), std::to_string(c.total));
    // The frame after Destroy lets the old counter go before the next row builds its own.
    engine::Destroy(&go);
    Frames(1);
  }
}

TEST_F(MapTest, ANodeShowsOneOfFourStatesFromUnlockedAndPlayed) {
  WriteLevel("Level004");
  WriteLevel("LevelEvent02");
  struct Case {
    const char* node;
    bool unlock, played;
    bool number, stars, white, decorations;
  };
  // Decorations mark a level that is unlocked but not yet played. A played level keeps its number
  // and stars even when it is locked again. Event nodes differ in two ways: their number object
  // stays active when locked, and they lose the open tint once played.
  const Case cases[] = {
      {"Level004", false, false, false, false, false, false},
      {"Level004", true, false, true, true, true, true},
      {"Level004", true, true, true, true, true, false},
      {"Level004", false, true, false, true, true, false},
      {"LevelEvent02", false, false, true, false, false, false},
      {"LevelEvent02", true, false, true, true, true, true},
      {"LevelEvent02", true, true, true, true, false, false},
      {"LevelEvent02", false, true, true, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.node << " U=" << c.unlock << " P=" << c.played);
    Restart();
    // The level is looked up after the restart, so each row works on the current registry's
    // record.
    LevelInfo& level = Level(c.node);
    level.SetUnlock(c.unlock);
    level.SetPlayed(c.played);
    level.SetStarAmount(2);
    LevelSetter& node = Node(c.node, level, 4);
    EXPECT_EQ(node.isEventNode(), std::string(c.node).find("Event") != std::string::npos);
    // These two assertions stop the test before the marks are indexed and the found children are
    // dereferenced.
    ASSERT_EQ(node.starsToggle.size(), 3u);
    ASSERT_TRUE(node.indexLabel && node.starsParent && node.eventMask && node.eventScale);
    EXPECT_EQ(node.indexLabel->gameObject().activeSelf(), c.number);
    EXPECT_EQ(node.starsParent->activeSelf(), c.stars);
    EXPECT_EQ(node.ballIcon->color(), c.white ? LevelSetter::kOpenTint : LevelSetter::kClosedTint);
    EXPECT_EQ(node.eventMask->activeSelf(), c.decorations);
    EXPECT_EQ(node.eventScale->activeSelf(), c.decorations);
    // The marks and the number are filled only on a node that shows them.
    const bool shown = c.unlock || c.played;
    if (shown) {
      EXPECT_TRUE(node.starsToggle[0]->isOn());
      EXPECT_TRUE(node.starsToggle[1]->isOn());
      EXPECT_FALSE(node.starsToggle[2]->isOn());
    }
    // The index counts from zero, so index 4 is shown as "5". An event node's label is active but
    // stays empty.
    EXPECT_EQ(node.indexLabel->text(), shown && !node.isEventNode() ? "5" : "");
  }
}

TEST_F(MapTest, TouchingANodeOpensThePreGameScreenOrSaysWhatIsMissing) {
  WriteLevel("Level007", {{"requiredStars", 12}});
  LevelInfo& level = Level("Level007");
  LevelSetter& node = Node("Level007", level, 7);
  struct Case {
    const char* what;
    bool unlock;
    int stars, lives;
    std::vector<std::string> messages;
    int livesPanels;
    std::vector<std::string> preGame;
  };
  // The rows follow the order of the checks. A locked level stays silent even with enough stars
  // and lives; then missing stars bring up phrase 34 with the 12 required; then missing lives open
  // the lives panel. Exactly 12 stars are enough.
  const Case cases[] = {
      {"locked", false, 20, 5, {}, 0, {}},
      {"too few stars", true, 10, 5, {"P34[12]"}, 0, {}},
      {"no lives", true, 12, 0, {}, 1, {}},
      {"open", true, 12, 1, {}, 0, {"Level007"}},
  };
  // The node is built once and the rows change the level, stars and lives afterwards, so the click
  // must read them at that moment.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    messages.clear();
    preGame.clear();
    livesPanels = 0;
    level.SetUnlock(c.unlock);
    SetStars(c.stars);
    GuiManager::SetLives(c.lives);
    node.button->Click();
    EXPECT_EQ(messages, c.messages);
    EXPECT_EQ(livesPanels, c.livesPanels);
    EXPECT_EQ(preGame, c.preGame);
  }
}

// The map's scroller over a story level that follows one with two event levels.
class ScrollerTest : public MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    WriteLevel("Level000",
               {{"unlockedAtStart", true}, {"unlockLevels", {"Level001", "LevelEvent00", "LevelEvent01"}}});
    // The star needs are chosen around the total of 2 set below: Level001 (2) and LevelEvent01 (1)
    // can be entered, LevelEvent00 (3) cannot.
    WriteLevel("Level001", {{"lockEvents", {"LevelEvent00", "LevelEvent01"}}, {"requiredStars", 2}});
    WriteLevel("LevelEvent00", {{"requiredStars", 3}});
    WriteLevel("LevelEvent01", {{"requiredStars", 1}});
    GuiManager::SetLives(5);
    SetStars(2);
    // The scope covers the rest of the set-up, so the scroller has its blocking panel and its
    // nodes before the scope closes.
    engine::World::BuildScope scope(world());
    engine::GameObject& view = Make("Scroll");
    blocker = &Make("RouletteMsgPanel");
    blocker->SetActive(false);
    scroll = &view.AddComponent<ScrollSetter>();
    scroll->dontOpenWithThisPanels = {blocker};
    for (const char* id : {"Level000", "Level001", "LevelEvent00", "LevelEvent01"}) {
      scroll->levels.push_back(&Node(id, Level(id), 0));
    }
  }
  // Completing Level000 opens the other three levels through its unlockLevels list.
  void Complete(const std::string& id) { Level(id).CompleteLevel(1); }

  ScrollSetter* scroll = nullptr;
  engine::GameObject* blocker = nullptr;
};

TEST_F(ScrollerTest, TheNextLevelOffersAnOpenUnplayedEventFirst) {
  Complete("Level000");
  LevelInfo& main = Level("Level001");
  struct Case {
    const char* what;
    bool event0, event1, played1;
    std::vector<std::string> opens;
  };
  // In the second row LevelEvent00 is open but needs 3 stars against the 2 held. The search ends
  // there: neither the affordable LevelEvent01 nor the main level is offered in its place.
  const Case cases[] = {
      {"the first open event", false, true, false, {"LevelEvent01"}},
      {"an open event needing more stars stops it", true, true, false, {}},
      {"a played event gives way to its main level", false, true, true, {"Level001"}},
      {"no open event", false, false, false, {"Level001"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    preGame.clear();
    // The flags are set afresh for each row because the levels keep their state from the row
    // before.
    Level("LevelEvent00").SetUnlock(c.event0);
    Level("LevelEvent01").SetUnlock(c.event1);
    Level("LevelEvent01").SetPlayed(c.played1);
    scroll->OpenNextLevel(&main);
    EXPECT_EQ(preGame, c.opens);
  }
}

TEST_F(ScrollerTest, NothingOpensBehindABlockingPanelOrForALockedLevel) {
  Complete("Level000");
  blocker->SetActive(true);
  // Three refusals follow, for a blocking panel, a locked level and too few stars. They are
  // checked together afterwards, since none may leave a pre-game or lives-panel event behind.
  scroll->OpenNextLevel(&Level("Level001"));
  blocker->SetActive(false);
  // An event closed again once its main level was played.
  Level("LevelEvent01").SetUnlock(false);
  scroll->OpenNextLevel(&Level("LevelEvent01"));
  // Level001 itself asks for 2 stars.
  Level("LevelEvent00").SetUnlock(false);
  SetStars(1);
  scroll->OpenNextLevel(&Level("Level001"));
  EXPECT_TRUE(preGame.empty());
  EXPECT_EQ(livesPanels, 0);

  SetStars(2);
  // Both events are closed by now and the stars suffice, so the missing lives are the one obstacle
  // left, and this refusal does open the lives panel.
  GuiManager::SetLives(0);
  scroll->OpenNextLevel(&Level("Level001"));
  EXPECT_TRUE(preGame.empty());
  EXPECT_EQ(livesPanels, 1);
}

TEST_F(ScrollerTest, HalfASecondAfterTheMapOpensItOffersTheLastOpenLevel) {
  Frames(1);
  // The waits bracket the half second: nothing yet after 0.45 s, the offer by 0.55 s. Level000 is
  // the sole level unlocked at the start, so it is the last open one.
  Seconds(0.45);
  EXPECT_TRUE(preGame.empty());
  Seconds(0.1);
  EXPECT_EQ(preGame, std::vector<std::string>{"Level000"});
  EXPECT_EQ(scroll->GetCurrentLevelPos(),
            scroll->levels[0]->gameObject().GetComponent<engine::RectTransform>());

  // Entering again with the roulette hint open offers nothing.
  preGame.clear();
  blocker->SetActive(true);
  // Switching the scroller off and on stands for entering the map again. Waiting 0.6 s, longer
  // than the delay, shows that the offer was dropped and not merely still pending.
  scroll->gameObject().SetActive(false);
  scroll->gameObject().SetActive(true);
  Seconds(0.6);
  EXPECT_TRUE(preGame.empty());
}

TEST_F(ScrollerTest, WithoutANodeForTheLastOpenLevelNothingScrollsOrOpens) {
  // Removes the node of Level000, which remains the last open level. The position lookup must then
  // give null, and SetCurrentPos has to cope with that.
  scroll->levels.erase(scroll->levels.begin());
  EXPECT_EQ(scroll->GetCurrentLevelPos(), nullptr);
  scroll->SetCurrentPos();
  EXPECT_TRUE(preGame.empty());
}

TEST(ScrollFocusTest, TheViewCentresOnTheNodeWithinTheContent) {
  engine::World world;
  engine::GameObject& canvas = world.CreateGameObject("Canvas");
  canvas.AddComponent<engine::Canvas>();
  engine::GameObject& view = world.CreateGameObject("View", &canvas.transform());
  engine::RectTransform& viewport = engine::RectTransform::Of(view);
  viewport.SetSizeDelta({1080, 1500});
  engine::GameObject& content = world.CreateGameObject("Content", &view.transform());
  engine::RectTransform& contentRect = engine::RectTransform::Of(content);
  // Anchors and pivot at the top left make positions inside the content run from 0 at the top down
  // to -5000, hence the negative node heights below.
  contentRect.SetAnchors({0, 1}, {0, 1});
  contentRect.SetPivot({0, 1});
  contentRect.SetSizeDelta({1080, 5000});
  auto& rect = view.AddComponent<engine::ScrollRect>();
  rect.SetContent(&contentRect);
  rect.SetHorizontal(false);
  auto& scroll = view.AddComponent<ScrollSetter>();
  engine::GameObject& node = world.CreateGameObject("Node", &content.transform());
  engine::RectTransform& nodeRect = engine::RectTransform::Of(node);
  nodeRect.SetAnchors({0, 1}, {0, 1});
  nodeRect.SetSizeDelta({200, 200});
  // h = (540, 750), c = (1080, 5000); p.y = node y + 50; ny = 1 - p.y / -4250, then ny * 1.15.
  struct Case {
    float y, ny;
  };
  // The ends test the clamping. For -100, p.y is -50 and ny is about 0.988, which the factor lifts
  // to 1.136, cut to 1. For -4900, p.y is -4850 and ny falls below zero, cut to 0. The middle row
  // gives about 0.487 and passes through uncut.
  for (const Case& c : {Case{-100, 1}, Case{-2500, (1 - 2450.0f / 4250) * 1.15f}, Case{-4900, 0}}) {
    SCOPED_TRACE(c.y);
    nodeRect.SetAnchoredPosition({540, c.y});
    scroll.ScrollFocus(nodeRect);
    EXPECT_NEAR(rect.verticalNormalizedPosition(), c.ny, 1e-3);
  }
}

}  // namespace
}  // namespace freekick
