/*
 * Builds the map scene from the shipped assets and checks the result against the level records:
 * nodes, story panels, blocking panels, roulettes, the customization screen and the layout. The
 * fixture points the asset root and the data directory at their test locations before it loads the
 * scene, then runs one frame, so a test body starts from a map that is already up. From there the
 * tests drive the scene as a player would, through button clicks and panel events, and run further
 * frames before they read positions or triggers. The asset root, the data directory and the loaded
 * levels are process-wide state, which is why the fixture puts them back afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "core/GuiManager.h"
#include "core/Sentences.h"
#include "engine/TempDir.h"
#include "engine/core/Engine.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiNode.h"
#include "meta/LevelSetter.h"
#include "meta/PanelManager.h"
#include "meta/PreGameSetter.h"
#include "meta/ScrollSetter.h"
#include "meta/StoryManager.h"
#include "meta/TweenAnimation.h"
#include "play/LevelManager.h"
#include "rewards/MiniRoulette.h"
#include "rewards/Roulette.h"
#include "rewards/RouletteManager.h"
#include "rewards/RouletterMarker.h"
#include "scenes/MapScene.h"
#include "shop/CamPointsManager.h"
#include "shop/SelectionManager.h"

namespace freekick {
namespace {

// The map built from the shipped level records: the authoring checks that used to be done by hand.
class MapSceneTest : public ::testing::Test {
 protected:
  // Order matters here: the asset root and data directory are switched first, then preferences are
  // reloaded and the levels unloaded so that nothing read from the earlier locations is carried
  // into the scene. Without FREEKICK_ASSETS the test is skipped before anything has been changed,
  // and world_ stays null.
  void SetUp() override {
    const char* shipped = std::getenv("FREEKICK_ASSETS");
    if (!shipped) GTEST_SKIP() << "FREEKICK_ASSETS names the built assets when run by ctest";
    savedRoot_ = engine::Assets::root();
    engine::Assets::SetRoot(shipped);
    engine::Files::SetDataDir(data_.path());
    engine::Preferences::Reload();
    LevelManager::Unload();
    world_ = std::make_unique<engine::World>();
    engine::SceneManager::Register("Map", 1, BuildMapScene);
    engine::SceneManager::LoadScene("Map");
    world_->Step(1.0 / 60);
  }
  // GoogleTest runs TearDown even after a skip in SetUp, so a null world_ means there is nothing
  // to restore. Otherwise the world goes first, while the directories and levels its objects may
  // use are still in place. Preferences are reloaded after the data directory is reset, so that
  // they come from the normal location again.
  void TearDown() override {
    if (!world_) return;
    world_.reset();
    LevelManager::Unload();
    engine::Files::ResetDataDir();
    engine::Preferences::Reload();
    engine::Assets::SetRoot(savedRoot_);
  }
  engine::World& world() { return *world_; }
  void Step() { world_->Step(1.0 / 60); }

 private:
  // Members are destroyed in reverse order, so the temporary directory outlives the world even if
  // the world is still there when the fixture ends.
  testing_support::TempDir data_;
  std::filesystem::path savedRoot_;
  std::unique_ptr<engine::World> world_;
};

TEST_F(MapSceneTest, EveryLevelHasOneNodeAndStoryNodesFollowThePlayOrder) {
  // Keyed by level id, so that the walk over the play order below can look nodes up. emplace
  // reports false for an id already present, which is how a second node for the same level shows.
  std::map<std::string, LevelSetter*> nodes;
  for (LevelSetter* node : world().FindObjectsOfType<LevelSetter>(true)) {
    ASSERT_TRUE(node->level);
    EXPECT_EQ(node->gameObject().name(), node->level->levelId);
    EXPECT_TRUE(nodes.emplace(node->level->levelId, node).second) << "two nodes for " << node->level->levelId;
  }
  int story = 0;
  int events = 0;
  for (const auto& level : LevelManager::levels()) {
    SCOPED_TRACE(level->levelId);
    auto it = nodes.find(level->levelId);
    // Unlimited levels are part of the play order but must have no node on the map.
    if (level->unlimited) {
      EXPECT_EQ(it, nodes.end());
      continue;
    }
    ASSERT_NE(it, nodes.end());
    EXPECT_EQ(it->second->isEventNode(), level->isEvent());
    if (level->isEvent()) {
      ++events;
      continue;
    }
    // The expected index counts story levels alone: events and unlimited levels leave the loop
    // earlier and use up no number. For story, event, story the two story nodes must carry 0 and
    // 1.
    EXPECT_EQ(it->second->index, story++);
    ASSERT_EQ(it->second->starsToggle.size(), 3u);
    EXPECT_TRUE(it->second->eventScale);  // the glow round the level to play next
  }
  EXPECT_EQ(story, 60);
  EXPECT_GT(events, 0);

  // The scroller knows every node, and the first level's node is its first.
  auto* scroll = world().FindObjectOfType<ScrollSetter>(true);
  ASSERT_TRUE(scroll);
  EXPECT_EQ(scroll->levels.size(), nodes.size());
  EXPECT_EQ(scroll->levels.front()->level->levelId, "Level000");
  // With fresh preferences the current level is the first one, so the scroller must return that
  // node's own RectTransform. The comparison is by address, not by equal coordinates.
  EXPECT_EQ(scroll->GetCurrentLevelPos(),
            &*scroll->levels.front()->gameObject().GetComponent<engine::RectTransform>());
}

TEST_F(MapSceneTest, EveryStoryTheLevelsCanAskForHasAPanelWithItsCaption) {
  auto* stories = world().FindObjectOfType<StoryManager>(true);
  ASSERT_TRUE(stories);
  // Collects each story's id with the phrase number of its caption. Comparing whole maps at the
  // end catches an unexpected story as well as a missing one or a wrong phrase.
  std::map<std::string, int> phrases;
  for (const StoryManager::Story& story : stories->stories) {
    ASSERT_TRUE(story.panel && story.anim);
    const auto* caption = story.anim->gameObject().GetComponent<Sentences>();
    ASSERT_TRUE(caption);
    phrases[story.id] = caption->idPhrase;
  }
  const std::map<std::string, int> expected = {
      {"Start1", 120}, {"Events", 121}, {"End1", 122},   {"Start2", 123}, {"End2", 124},
      {"Start3", 125}, {"End3", 126},   {"Start4", 127}, {"End4", 128},   {"StartEnd", 129}};
  EXPECT_EQ(phrases, expected);
}

TEST_F(MapSceneTest, ThePanelsAreInPlaceAndEveryPanelThePlayerMustAnswerBlocksTheAutomaticOpening) {
  auto* panels = world().FindObjectOfType<PanelManager>(true);
  auto* scroll = world().FindObjectOfType<ScrollSetter>(true);
  auto* preGame = world().FindObjectOfType<PreGameSetter>(true);
  ASSERT_TRUE(panels && scroll && preGame);
  // The scroller's list is copied into a set because only membership counts, not order. A panel
  // missing from it would not hold back the automatic opening.
  const std::set<engine::GameObject*> blocking(scroll->dontOpenWithThisPanels.begin(),
                                               scroll->dontOpenWithThisPanels.end());
  for (engine::GameObject* panel :
       {panels->livesPanel, panels->coinsPanel, panels->hardCoinsPanel, panels->ticketsPanel,
        panels->customizeMsgPanel, panels->rouletteMsgPanel, panels->changeControlMsgPanel}) {
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->activeSelf()) << panel->name();
    EXPECT_TRUE(blocking.count(panel)) << panel->name();
  }
  // The tickets panel sits under a parent that is off as well, so activating the panel alone would
  // not make it visible.
  EXPECT_FALSE(panels->ticketsPanel->transform().parent()->gameObject().activeSelf());
  ASSERT_TRUE(preGame->panel && preGame->loadingPanel && preGame->levelName && preGame->targets);
  EXPECT_EQ(preGame->stars.size(), 3u);
  EXPECT_FALSE(preGame->panel->activeSelf());
}

// The object of that name anywhere under `root`, shown or not.
engine::GameObject* Under(engine::Transform& root, const std::string& name) {
  // Depth-first search: a child is compared before its own subtree is entered, and the first match
  // in that order wins. The root itself is never compared. The result is null when nothing
  // matches, and the callers below dereference it directly, so they must pass names that exist.
  for (engine::Transform* child : root.children()) {
    if (child->gameObject().name() == name) return &child->gameObject();
    if (engine::GameObject* found = Under(*child, name)) return found;
  }
  return nullptr;
}

// The roulette as the map builds it: at every rest of the wheel and of the mini roulette's strip, the
// number their pointers read from the Bullet triggers is the sector or tile drawn under the pointer.
TEST_F(MapSceneTest, TheRoulettesPointersReadWhatTheyPointAt) {
  // The roulette is opened through its button, and a frame is run before the static instance and
  // the screen rectangles are used.
  world().Find("RouletteButton")->GetComponent<engine::Button>()->Click();
  world().Step(1.0 / 60);
  RouletteManager* manager = RouletteManager::instance;
  ASSERT_TRUE(manager);
  engine::UISystem& ui = world().System<engine::UISystem>();
  // Takes the middle of the rectangle the UI system holds for the object, so it reflects the last
  // layout; after moving something, run a frame before calling it.
  auto centre = [&ui](engine::GameObject& object) {
    const engine::Rect r = ui.Find(object)->screenRect;
    return engine::Vector2{r.x + r.width / 2, r.y + r.height / 2};
  };
  engine::GameObject& wheel = manager->roulette->gameObject();
  for (int steps : {0, 3, 7, 11, 13}) {
    // One step is 30 degrees, a twelfth of a turn. The 13 in the list goes past a full turn: 390
    // degrees must read as sector 1, since 13 % 12 is 1.
    wheel.transform().SetLocalEulerAngles({0, 0, 30.0f * static_cast<float>(steps)});
    world().Step(1.0 / 60);
    world().Step(1.0 / 60);
    const int read = manager->marker->currentSector;
    EXPECT_EQ(read, steps % 12);
    // The label of the sector read stands highest, under the pointer at the top.
    float top = -1e9f;
    std::string highest;
    for (engine::Transform* sector : wheel.transform().children()) {
      // Screen y grows upwards here, so the label with the greatest centre y is the one at the
      // top. The sector's name is kept together with that height and compared with the number the
      // trigger read.
      const float y = centre(*Under(*sector, "SectorLabel")).y;
      if (y > top) std::tie(top, highest) = std::tie(y, sector->gameObject().name());
    }
    EXPECT_EQ(highest, std::to_string(read)) << steps << " steps";
  }

  manager->miniRouletteObject->SetActive(true);
  engine::GameObject& strip = manager->miniRoulette->gameObject();
  const float pointerX = centre(*world().Find("MiniRoulettePointer")).x;
  for (int slots : {0, 2, 5, 6, -6, -3}) {
    // One slot is 254 units along the strip, and positive slots move it to the right.
    strip.transform().SetLocalPosition({254.0f * static_cast<float>(slots), 0, 0});
    world().Step(1.0 / 60);
    world().Step(1.0 / 60);
    const int read = manager->miniMarker->currentSector;
    // At rest position 0 the strip reads 6, and each slot to the right adds one, wrapping at 12: 6
    // slots give 0 and -3 slots give 3. Adding 12 before the second % keeps the result from going
    // negative, because % in C++ takes the sign of its left operand.
    EXPECT_EQ(read, ((6 + slots) % 12 + 12) % 12);
    int under = 0;
    for (engine::Transform* tile : strip.transform().children()) {
      // Tiles more than a pixel from the pointer are ignored. Several tiles may lie under it, but
      // each must bear the number read, and the check after the loop makes sure that at least one
      // was compared.
      if (std::abs(centre(tile->gameObject()).x - pointerX) > 1) continue;
      ++under;
      EXPECT_EQ(tile->gameObject().name(), std::to_string(read)) << slots << " slots";
    }
    EXPECT_GE(under, 1);
  }
}

TEST_F(MapSceneTest, TheCustomizationHintOpensTheScreenOverAFadedMapAndTheOfferButtonsTrade) {
  auto* panels = world().FindObjectOfType<PanelManager>(true);
  auto* selection = world().FindObjectOfType<SelectionManager>(true);
  engine::GameObject* map = world().Find("MapCanvas");
  engine::GameObject* studio = world().Find("CustomizeStudio");
  ASSERT_TRUE(panels && selection && map);
  EXPECT_EQ(studio, nullptr) << "the studio shows only with the screen";
  EXPECT_EQ(world().FindObjectOfType<CamPointsManager>(true), nullptr) << "built when the screen first opens";
  // Raised as an event, so the panel has to open through PanelManager's own subscription.
  PanelManager::ShowCustomizeMsgPanel.Raise();
  ASSERT_TRUE(panels->customizeMsgPanel->activeSelf());
  Under(panels->customizeMsgPanel->transform(), "CustomizeMsgPanelOk")
      ->GetComponent<engine::Button>()
      ->Click();
  Step();
  EXPECT_TRUE(selection->gameObject().activeInHierarchy());
  EXPECT_NE(world().Find("CustomizeStudio"), nullptr);
  ASSERT_NE(map->GetComponent<engine::CanvasGroup>(), nullptr);
  // The map is hidden by its group's alpha and not by deactivating it, so its objects keep running
  // behind the screen. Closing must bring the alpha back to 1.
  EXPECT_EQ(map->GetComponent<engine::CanvasGroup>()->alpha(), 0.0f);
  EXPECT_TRUE(map->activeSelf()) << "the map stays live underneath";
  Under(selection->transform(), "CustomizePanelClose")->GetComponent<engine::Button>()->Click();
  Step();
  EXPECT_FALSE(selection->gameObject().activeInHierarchy());
  EXPECT_EQ(world().Find("CustomizeStudio"), nullptr);
  EXPECT_EQ(map->GetComponent<engine::CanvasGroup>()->alpha(), 1.0f);
  // Opened again from the map's button, the screen shows the same studio.
  Under(map->transform(), "CustomizeButton")->GetComponent<engine::Button>()->Click();
  Step();
  EXPECT_NE(world().Find("CustomizeStudio"), nullptr);
  // Closing hid the studio from Find, yet reopening must leave exactly one CamPointsManager, so
  // the screen may not build a second studio.
  EXPECT_EQ(world().FindObjectsOfType<CamPointsManager>(true).size(), 1u);
  Under(selection->transform(), "CustomizePanelClose")->GetComponent<engine::Button>()->Click();
  Step();

  // Each offer button trades: the coins for hard coins one, on its panel.
  GuiManager::SetHardCoins(5);
  // With 5 hard coins and no coins at the start, the trade must use up all 5, give 1000 coins and
  // close the panel.
  GuiManager::SetCoins(0);
  PanelManager::ShowCoinsPanel.Raise();
  Under(panels->coinsPanel->transform(), "CoinsForHardCoins")->GetComponent<engine::Button>()->Click();
  EXPECT_EQ(GuiManager::coins(), 1000);
  EXPECT_EQ(GuiManager::hardCoins(), 0);
  EXPECT_FALSE(panels->coinsPanel->activeSelf());
}

// What a player sees at rest on the first start: no node over a stage's banner, the quests button clear
// of the first banner, and the lives counter's "FULL" clear of its "+".
TEST_F(MapSceneTest, TheMapsFixedPartsDoNotCoverEachOther) {
  // Past the map's opening moves: the scroll and the "+" that blinks in.
  for (int i = 0; i < 180; ++i) world().Step(1.0 / 60);
  // A missing name is recorded as a failure here, because the empty rectangle returned for it
  // would otherwise pass the overlap checks. EXPECT is used since ASSERT cannot appear in a lambda
  // that returns a value.
  auto rectOf = [&](const std::string& name) {
    engine::GameObject* go = world().Find(name);
    EXPECT_TRUE(go) << name;
    return go ? engine::RectTransform::Of(*go).screenRect() : engine::Rect{};
  };
  // Both sides of the intersection must be positive, so rectangles that merely share an edge do
  // not count as overlapping.
  auto overlap = [](const engine::Rect& a, const engine::Rect& b) {
    const engine::Rect both = engine::Intersect(a, b);
    return both.width > 0 && both.height > 0;
  };
  std::vector<engine::Rect> nodes;
  for (LevelSetter* node : world().FindObjectsOfType<LevelSetter>(true)) {
    nodes.push_back(engine::RectTransform::Of(node->gameObject()).screenRect());
  }
  // Stages are numbered from 1 without gaps; the loop stops at the first number not found. If even
  // Stage1 were missing, the loop would check nothing, but the rectOf call after it would report
  // the name.
  for (int stage = 1; world().Find("Stage" + std::to_string(stage)); ++stage) {
    const engine::Rect banner = rectOf("Stage" + std::to_string(stage));
    for (const engine::Rect& node : nodes) EXPECT_FALSE(overlap(banner, node)) << "Stage " << stage;
  }
  EXPECT_FALSE(overlap(rectOf("QuestsButton"), rectOf("Stage1")));
  EXPECT_FALSE(overlap(rectOf("LivesValue"), rectOf("LivesPlus")));
  auto* full = world().Find("LivesValue")->GetComponent<engine::Text>();
  ASSERT_TRUE(full);
  full->SetText("FULL");
  // Whatever the value, it is drawn inside its own box.
  EXPECT_FALSE(full->horizontalOverflow() == engine::Text::HorizontalOverflow::Overflow &&
               full->preferredWidth() > engine::RectTransform::Of(full->gameObject()).rect().width);
}

}  // namespace
}  // namespace freekick
