/*
 * Tests the rating prompt from the moment a screen asks for it to the stored answer, and the
 * privacy button beside it. The fixture builds the panel by hand and records opened addresses and
 * analytics events in two vectors. Pressing stars sets the current rate, and the rate button then
 * closes the panel, stores that the player has answered and may open the store page, whereas the
 * later button leaves the stored value alone. The counters behind the automatic prompt are static
 * and have to be reset for each test.
 */
#include <gtest/gtest.h>

#include "core/WorldFixture.h"
#include "engine/core/Engine.h"
#include "engine/platform/Config.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "services/AnalyticsManager.h"
#include "services/OnEnableShowRate.h"
#include "services/PrivacyPolicyButton.h"
#include "services/RateMeManager.h"

namespace freekick {
namespace {

// The rating panel with five stars (the first on), the two buttons, and the analytics and the
// browser recorded.
class RateMeTest : public WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    engine::Config::Override({{"identifier", "com.freekick.test"},
                              {"links",
                               {{"storeAppDetails", "https://store.test/details?id="},
                                {"privacy", "https://maker.test/privacy"}}}});
    engine::Device::SetUrlOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
    // Reduces each event to "name|action". The action must be the first parameter and a string;
    // std::get throws if it holds another type.
    AnalyticsManager::SetSink([this](const AnalyticsEvent& e) {
      const auto& action = std::get<std::string>(e.parameters.front().second);
      sent.push_back(e.name + "|" + action);
    });
    // These statics stand for one run of the game, so without the reset a prompt shown in one test
    // would suppress it in the next.
    OnEnableShowRate::count = 0;
    OnEnableShowRate::showed = false;
    Build();
  }
  void TearDown() override {
    AnalyticsManager::UseSdkSink();
    engine::Device::SetUrlOpener(nullptr);
    engine::Config::Reload();
    WorldFixture::TearDown();
  }
  // The manager's fields are filled after AddComponent, so anything it does with them at start-up
  // has to wait for the frame at the end. The first star is set without notification, so building
  // the row does not count as a rating.
  void Build() {
    world().CreateGameObject("Analytics").AddComponent<AnalyticsManager>();
    engine::GameObject& holder = world().CreateGameObject("RateMe");
    rate = &holder.AddComponent<RateMeManager>();
    rate->rateMePanel = &world().CreateGameObject("RateMePanel", &holder.transform());
    rate->rateMePanel->SetActive(false);
    for (int i = 1; i <= 5; ++i) {
      auto& star = world().CreateGameObject("Star" + std::to_string(i)).AddComponent<engine::Toggle>();
      star.SetIsOnWithoutNotify(i == 1);
      rate->starsToggles.push_back(&star);
    }
    rate->rateButton = &world().CreateGameObject("ButtonRate").AddComponent<engine::Button>();
    rate->laterButton = &world().CreateGameObject("ButtonLater").AddComponent<engine::Button>();
    Frames(1);
  }
  // A press and click on star N (1-based), as the pointer gives them.
  void PressStar(int n) {
    // Stars are counted from 1 but stored from 0, so n must lie between 1 and 5.
    engine::Toggle& star = *rate->starsToggles[n - 1];
    star.OnPointerDown({});
    star.OnPointerUp({});
    star.OnPointerClick({});
  }
  std::vector<bool> Stars() const {
    std::vector<bool> on;
    for (engine::Toggle* t : rate->starsToggles) on.push_back(t->isOn());
    return on;
  }

  RateMeManager* rate = nullptr;
  std::vector<std::string> opened;
  std::vector<std::string> sent;
};

// The rate is the number of stars left lit, not the number of the star pressed. After 4, a press
// on 2 puts out star 2 itself and the ones behind it, leaving star 1 and a rate of 1. Star 3 is
// dark by then, so pressing it lights the first three.
TEST_F(RateMeTest, PressingAStarLightsTheOnesBeforeItAndDimsTheOnesAfter) {
  PressStar(4);
  EXPECT_EQ(Stars(), (std::vector<bool>{true, true, true, true, false}));
  EXPECT_EQ(rate->currentRate, 4);
  // The pressed star's own state is its toggle's: a lit star pressed goes out.
  PressStar(2);
  EXPECT_EQ(Stars(), (std::vector<bool>{true, false, false, false, false}));
  EXPECT_EQ(rate->currentRate, 1);
  PressStar(3);
  EXPECT_EQ(Stars(), (std::vector<bool>{true, true, true, false, false}));
  EXPECT_EQ(rate->currentRate, 3);
}

TEST_F(RateMeTest, ARatingEndsThePromptsAndOnlyAHighOneOpensTheStorePage) {
  struct Case {
    int star;
    std::vector<std::string> opened;
  };
  // The boundary lies between 2 and 3: from 3 stars on, the store page opens, at the configured
  // address followed by the application's identifier. The stars go up from case to case, so the
  // one pressed is still dark and the press lights it.
  const Case cases[] = {
      {2, {}},
      {3, {"https://store.test/details?id=com.freekick.test"}},
      {4, {"https://store.test/details?id=com.freekick.test"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.star);
    // The previous case stored 1 here, which would keep ShowRate from opening the panel.
    engine::Preferences::SetInt("RateValue", 0);
    opened.clear();
    sent.clear();
    rate->ShowRate();
    ASSERT_TRUE(rate->rateMePanel->activeSelf());
    PressStar(c.star);
    rate->rateButton->onClick.Raise();
    EXPECT_FALSE(rate->rateMePanel->activeSelf());
    EXPECT_EQ(opened, c.opened);
    EXPECT_EQ(engine::Preferences::GetInt("RateValue", 0), 1);
    EXPECT_EQ(sent, std::vector<std::string>{"RateMe|Rate " + std::to_string(c.star)});
    rate->ShowRate();
    EXPECT_FALSE(rate->rateMePanel->activeSelf()) << "never again";
  }
}

// Later reports its own event but leaves RateValue at 0, so a further ShowRate opens the panel
// again.
TEST_F(RateMeTest, LaterOnlyClosesThePanelSoThePromptComesBackInALaterRun) {
  rate->ShowRate();
  rate->laterButton->onClick.Raise();
  EXPECT_FALSE(rate->rateMePanel->activeSelf());
  EXPECT_EQ(engine::Preferences::GetInt("RateValue", 0), 0);
  EXPECT_EQ(sent, std::vector<std::string>{"RateMe|Later"});
  EXPECT_TRUE(opened.empty());
  rate->ShowRate();
  EXPECT_TRUE(rate->rateMePanel->activeSelf());
}

TEST_F(RateMeTest, ThePromptComesOnTheSecondShowingOfAScreenAtMostOncePerRun) {
  engine::GameObject& screen = world().CreateGameObject("Map");
  screen.AddComponent<OnEnableShowRate>();
  // 40 frames are about 0.67 seconds, longer than the prompt's delay, so the closed panel shows
  // that a first showing does not count and not merely that it is too early.
  Frames(40);
  EXPECT_FALSE(rate->rateMePanel->activeSelf()) << "first showing";
  screen.SetActive(false);
  screen.SetActive(true);
  // After the second showing, 20 frames are about 0.33 seconds and 35 about 0.58, which places the
  // opening around the half-second mark.
  Frames(20);
  EXPECT_FALSE(rate->rateMePanel->activeSelf()) << "not before half a second";
  Frames(15);
  EXPECT_TRUE(rate->rateMePanel->activeSelf());
  // Later stores no answer, so what keeps the third showing quiet is the once-per-run flag and not
  // RateValue.
  rate->laterButton->onClick.Raise();
  screen.SetActive(false);
  screen.SetActive(true);
  Frames(60);
  EXPECT_FALSE(rate->rateMePanel->activeSelf()) << "once per run";
}

// No frame passes between adding the component and the click, so it must subscribe to the Button
// as soon as it is added, and the Button has to be there first.
TEST_F(RateMeTest, ThePrivacyButtonOpensTheMakersPage) {
  engine::GameObject& go = world().CreateGameObject("PrivacyPolicyButton");
  auto& button = go.AddComponent<engine::Button>();
  go.AddComponent<PrivacyPolicyButton>();
  button.onClick.Raise();
  EXPECT_EQ(opened, std::vector<std::string>{"https://maker.test/privacy"});
}

}  // namespace
}  // namespace freekick
