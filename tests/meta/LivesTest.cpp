/*
 * Drives the lives counter, its 30-minute refill countdown and the button that gives a life for a
 * video, all on a wall clock that the tests move by hand. Changing `now` moves that clock, while
 * Frame advances the world by a sixtieth of a second and lets the counter react, so label checks
 * follow a Frame. OpenApp builds a new world, so a countdown that continues across it must come
 * from its stored start time.
 */
#include <gtest/gtest.h>

#include "ads/RewardedVideoKit.h"
#include "core/GuiManager.h"
#include "core/TempDataFolder.h"
#include "engine/core/Engine.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/ClockManager.h"
#include "meta/LivesReward.h"
#include "meta/LivesSetter.h"
#include "play/ServiceSeams.h"

namespace freekick {
namespace {

using namespace std::chrono_literals;

// The lives counter as the map has it (text, 30-minute refill clock, counter on one object), on a wall
// clock the test moves. A "restart of the app" is a new world after the stores are read afresh.
class LivesTest : public TempDataFolder {
 protected:
  void SetUp() override {
    TempDataFolder::SetUp();
    engine::Preferences::Reload();
    ServiceSeams::Reset();
    now = *LocalClock::FromText("2026-03-14T10:00:00");
    // The source captures this fixture, so TearDown has to reset it before the fixture goes away.
    LocalClock::SetSource([this] { return now; });
  }
  void TearDown() override {
    // The counter is owned by the world, so the pointer is cleared before the world is destroyed.
    counter = nullptr;
    world.reset();
    LocalClock::ResetSource();
    ServiceSeams::Reset();
    engine::Preferences::Reload();
    TempDataFolder::TearDown();
  }

  // The old world is destroyed before the preferences are reread, so nothing in memory from the
  // last session reaches the new one.
  void OpenApp() {
    counter = nullptr;
    world.reset();
    engine::Preferences::Reload();
    world = std::make_unique<engine::World>();
    engine::World::BuildScope scope(*world);
    engine::GameObject& go = world->CreateGameObject("Lives");
    engine::RectTransform::Of(go);
    text = &go.AddComponent<engine::Text>();
    auto& clock = go.AddComponent<ClockManager>();
    // The clock's name is also the preference key under which the start of the countdown is
    // stored.
    clock.clockName = "livesClock";
    clock.mins = 30;
    counter = &go.AddComponent<LivesSetter>();
  }
  void Frame() { world->Step(1.0 / 60); }
  engine::GameObject* MakeVideoLifeButton() {
    engine::World::BuildScope scope(*world);
    engine::GameObject& button = world->CreateGameObject("MoreLives");
    engine::RectTransform::Of(button);
    button.AddComponent<engine::Button>();
    button.AddComponent<LivesReward>();
    return &button;
  }

  LocalClock::TimePoint now;
  std::unique_ptr<engine::World> world;
  engine::Text* text = nullptr;
  LivesSetter* counter = nullptr;
};

TEST_F(LivesTest, TheRefillCountdownKeepsItsStartAcrossRestarts) {
  GuiManager::SetLives(1);
  OpenApp();
  Frame();
  EXPECT_EQ(text->text(), "1");
  EXPECT_FALSE(LivesSetter::clockIsEnabled());

  GuiManager::SetLives(0);  // the last life went on an attempt
  Frame();
  EXPECT_TRUE(LivesSetter::clockIsEnabled());
  EXPECT_EQ(text->text(), "30:00");

  // 20 of the 30 minutes are gone, so 10:00 remains.
  now += 20min;
  OpenApp();  // does not start the countdown again
  Frame();
  EXPECT_EQ(text->text(), "10:00");
  EXPECT_EQ(GuiManager::lives(), 0);

  now += 25min;  // 10:45 on a countdown started at 10:00
  OpenApp();
  Frame();
  // The refill fills the whole stock, not just one life.
  EXPECT_EQ(GuiManager::lives(), GuiManager::maxLives);
  EXPECT_EQ(text->text(), "FULL");
  EXPECT_FALSE(LivesSetter::clockIsEnabled());
  EXPECT_FALSE(counter->clock->enabled());
}

TEST_F(LivesTest, AnyGainOfLivesStopsTheCountdownAndTheNextEmptyStockStartsANewOne) {
  GuiManager::SetLives(0);
  OpenApp();
  Frame();
  now += 10min;
  GuiManager::SetLives(2);  // a prize, a purchase, a video
  Frame();
  EXPECT_EQ(text->text(), "2");
  EXPECT_FALSE(LivesSetter::clockIsEnabled());
  // The stock empties again 10 + 5 minutes after 10:00, so the stored start must be 10:15 with the
  // full 30 minutes ahead, not the rest of the first countdown.
  now += 5min;
  GuiManager::SetLives(0);
  Frame();
  EXPECT_EQ(text->text(), "30:00");
  EXPECT_EQ(engine::Preferences::GetString("livesClock", ""), "2026-03-14T10:15:00");
}

TEST_F(LivesTest, AVideoLifeOnAFullStockStaysAtTheMaximum) {
  GuiManager::SetLives(GuiManager::maxLives);
  OpenApp();
  engine::GameObject* button = MakeVideoLifeButton();
  // The kit is local to the test, so it is gone before TearDown destroys the world it was given.
  RewardedVideoKit videos(*world);
  videos.SetReady(true);
  // The button was built while no video was ready, so it is switched off and on to make it look
  // again.
  button->SetActive(false);
  button->SetActive(true);
  Frame();
  EXPECT_TRUE(button->activeSelf());
  Adman::CastGetReward();
  Frame();
  EXPECT_EQ(GuiManager::lives(), GuiManager::maxLives);
  EXPECT_EQ(text->text(), "FULL");

  // Below the maximum the same reward does count: 4 + 1 = 5.
  GuiManager::SetLives(4);
  Adman::CastGetReward();
  EXPECT_EQ(GuiManager::lives(), 5);
}

TEST_F(LivesTest, TheVideoLifeButtonHidesWithoutAVideoAndListensOnlyWhileShown) {
  GuiManager::SetLives(4);
  OpenApp();
  engine::GameObject* button = MakeVideoLifeButton();
  EXPECT_FALSE(button->activeSelf());
  // The button has hidden itself, so a reward cast now must leave the 4 lives unchanged.
  Adman::CastGetReward();
  EXPECT_EQ(GuiManager::lives(), 4);
  button->SetActive(true);  // shown again while still no video: hides itself, one listener at most
  RewardedVideoKit videos(*world);
  videos.SetReady(true);
  button->SetActive(true);
  button->SetActive(false);
  button->SetActive(true);
  Adman::CastGetReward();
  EXPECT_EQ(GuiManager::lives(), 5);
}

}  // namespace
}  // namespace freekick
