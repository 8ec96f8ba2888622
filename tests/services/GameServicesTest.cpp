/*
 * Follows sign-in to the game services from boot to the map, using a recording SDK that writes
 * each call into a list. Boot builds the advert mediator and the services manager; the mediator's
 * end-of-initialization event then sets off the sign-in, and an answer or a time-out leads to the
 * next scene. Later tests use the connected manager for scores, achievements, screens and the
 * services buttons. The connection flag is static, so it is cleared both before and after each
 * test.
 */
#include <gtest/gtest.h>

#include "ads/Adman.h"
#include "core/WorldFixture.h"
#include "engine/core/Engine.h"
#include "engine/platform/Config.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "engine/sdk/Services.h"
#include "services/ButtonServices.h"
#include "services/GameServicesManager.h"
#include "services/RecordingGameServices.h"

namespace freekick {
namespace {

// The boot scene with the advert mediator and the game services manager; the mediator's next scene
// counts how often it was loaded.
class GameServicesTest : public WorldFixture {
 protected:
  // Installing the SDK hands over its ownership; the raw pointer kept in services is for steering
  // it and is valid until Services::Reset in TearDown. The SDK has to be in place before the boot
  // scene is loaded.
  void SetUp() override {
    WorldFixture::SetUp();
    auto sdk = std::make_unique<RecordingGameServices>(calls);
    services = sdk.get();
    engine::sdk::Services::Install(std::move(sdk));
    engine::Device::SetUrlOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
    GameServicesManager::isConnected = false;
    engine::Config::Override({{"links", {{"moreGames", "https://games.test/all"}}}});
    engine::SceneManager::Register("Initialize", 0, [this](engine::World& w) { Boot(w); });
    engine::SceneManager::Register("Map", 1, [this](engine::World&) { ++mapLoads; });
  }
  void TearDown() override {
    GameServicesManager::isConnected = false;
    engine::Device::SetUrlOpener(nullptr);
    engine::Config::Reload();
    engine::sdk::Services::Reset();
    WorldFixture::TearDown();
  }
  // Runs on each load of the boot scene, so adman and manager always point into the latest one.
  // mediatorLoads is copied here; a test that wants it true must set it before StartBoot.
  void Boot(engine::World& w) {
    engine::GameObject& boot = w.CreateGameObject("Boot");
    adman = &boot.AddComponent<Adman>();
    adman->loadNextScene = mediatorLoads;
    adman->nextScene = "Map";
    manager = &w.CreateGameObject("GameServicesManager").AddComponent<GameServicesManager>();
  }
  // The boot scene started; the mediator then ends its initialization.
  void StartBoot() {
    engine::SceneManager::LoadScene("Initialize");
    Frames(2);
    Adman::OnEndInitialize.Raise();
  }
  // Adds a half before the cast so that the count is rounded, not cut: 7 - 4.9 may come out
  // slightly below 2.1, and its 126 frames would otherwise become 125.
  void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }

  std::vector<std::string> calls;
  std::vector<std::string> opened;
  RecordingGameServices* services = nullptr;
  Adman* adman = nullptr;
  GameServicesManager* manager = nullptr;
  bool mediatorLoads = false;
  int mapLoads = 0;
};

// Whichever comes first, the answer or the time-out, loads the map, and the other must not load it
// again. An answer after the time-out still updates the connection flag. With a stored login of 0
// no sign-in is tried at all, so the time-out is the only way on.
TEST_F(GameServicesTest, BootLoadsTheNextSceneOnceWhateverTheSignInAnswersAndWhen) {
  struct Case {
    const char* what;
    int storedLogin;  // -1: never stored
    bool fails;
    double answerAfter;  // seconds after the end of initialization; < 0: never answers
    std::vector<std::string> calls;
    bool connected;
  };
  const Case cases[] = {
      {"first start, signed in at once", -1, false, 0, {"signin"}, true},
      {"sign-in refused", 1, true, 0, {"signin"}, false},
      {"the answer comes after the time-out", 1, false, 7, {"signin"}, true},
      {"a refusal after the time-out", 1, true, 7, {"signin"}, false},
      {"signed out earlier: no sign-in, the time-out loads the map", 0, false, -1, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    calls.clear();
    mapLoads = 0;
    GameServicesManager::isConnected = false;
    if (c.storedLogin >= 0) engine::Preferences::SetInt("GSLogin", c.storedLogin);
    services->signInFails = c.fails;
    // An answerAfter of 0 makes the SDK reply within the sign-in call; above 0 the reply is given
    // by hand below, and with -1 it never comes.
    services->answerAtOnce = c.answerAfter == 0;
    StartBoot();
    EXPECT_EQ(calls, c.calls);
    if (c.answerAfter > 0) {
      // Stops just short of the time-out to show that the map is still waiting. The remaining 2.1
      // seconds then carry a 7-second case past it before the answer arrives.
      Seconds(4.9);
      EXPECT_EQ(mapLoads, 0) << "before the time-out";
      Seconds(c.answerAfter - 4.9);
      services->Answer();
    }
    // Long enough for the time-out to expire in the cases that get no answer, and for a wrong
    // second load to show up in the others.
    Seconds(6);
    EXPECT_EQ(mapLoads, 1);
    EXPECT_EQ(GameServicesManager::isConnected, c.connected);
  }
}

TEST_F(GameServicesTest, WhenTheMediatorLoadsTheNextSceneSignInWaitsTwoSecondsAndLoadsNothing) {
  // Set before StartBoot, since Boot copies it into the mediator. The checks at 1.9 and 2.1
  // seconds then close in on the two-second wait from both sides.
  mediatorLoads = true;
  StartBoot();
  Seconds(1.9);
  EXPECT_TRUE(calls.empty());
  Seconds(0.2);
  EXPECT_EQ(calls, std::vector<std::string>{"signin"});
  Seconds(6);
  EXPECT_EQ(mapLoads, 0) << "the mediator's own load is not this manager's";
}

TEST_F(GameServicesTest, ReportsAndScreensOnlyReachASignedInInitializedSdkAndAreNeverQueued) {
  StartBoot();
  ASSERT_TRUE(GameServicesManager::isConnected);
  calls.clear();
  // Logging out stores 0 under GSLogin, the value that keeps the next boot from signing in; the
  // Login below stores 1 again.
  manager->Logout();
  EXPECT_EQ(calls, std::vector<std::string>{"signout"});
  EXPECT_EQ(engine::Preferences::GetInt("GSLogin", 1), 0);
  EXPECT_FALSE(GameServicesManager::isConnected);

  calls.clear();
  GameServicesManager::Submit("rank", 640);
  GameServicesManager::Report("stage1");
  manager->ShowAchievements();
  manager->ShowLeaderboards();
  EXPECT_TRUE(calls.empty()) << "signed out";

  manager->Login();
  calls.clear();
  services->initialized = false;
  GameServicesManager::Submit("rank", 640);
  EXPECT_TRUE(calls.empty()) << "not initialized";
  // The scores differ on purpose: the 640 refused while the SDK was not initialized must not turn
  // up now, and only the 700 sent afterwards may be recorded.
  services->initialized = true;
  GameServicesManager::Submit("rank", 700);
  GameServicesManager::Report("stage1");
  manager->ShowAchievements();
  manager->ShowLeaderboards();
  EXPECT_EQ(calls, (std::vector<std::string>{"score rank 700", "achievement stage1", "achievements",
                                             "leaderboards"}));
  EXPECT_EQ(engine::Preferences::GetInt("GSLogin", 0), 1);
}

TEST_F(GameServicesTest, ServicesButtonsSignInAndOutShowScreensOnlyWhileInitializedAndOpenMoreGames) {
  StartBoot();
  Frames(1);  // the sign-in answered at once: on to the map
  ASSERT_EQ(mapLoads, 1);
  engine::GameObject& bar = world().CreateGameObject("ServicesBar");
  auto& buttons = bar.AddComponent<ButtonServices>();
  buttons.achievementsButtton = &world().CreateGameObject("Achievements");
  buttons.leaderboardsButton = &world().CreateGameObject("Leaderboards");
  // The buttons follow the SDK's state frame by frame, so each change of the flag needs a frame
  // before their visibility is read.
  services->initialized = false;
  Frames(1);
  EXPECT_FALSE(buttons.achievementsButtton->activeSelf());
  EXPECT_FALSE(buttons.leaderboardsButton->activeSelf());
  services->initialized = true;
  Frames(1);
  EXPECT_TRUE(buttons.achievementsButtton->activeSelf());

  calls.clear();
  // One button does both jobs, depending on the connection: boot left the manager signed in, so
  // the first press signs out and the second signs in again.
  buttons.ButtonLogInOut();
  buttons.ButtonLogInOut();
  EXPECT_EQ(calls, (std::vector<std::string>{"signout", "signin"}));
  EXPECT_TRUE(GameServicesManager::isConnected);

  calls.clear();
  buttons.ButtonMoreGames();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], "https://games.test/all");
  // Besides opening the configured link, the press reports an achievement. The manager is
  // connected again at this point, as reports made while signed out are dropped.
  EXPECT_EQ(calls, std::vector<std::string>{"achievement Varlop"});
}

}  // namespace
}  // namespace freekick
