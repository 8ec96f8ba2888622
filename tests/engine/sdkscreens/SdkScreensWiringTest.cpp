/*
 * Runs the SDK screens against the demo ad network and the local game services and checks that
 * each side follows the other: what the services show appears on screen, and a tap or key there
 * ends it in the services. SetUp installs services with short delays, then adds the SdkScreens
 * component through which the tests reach the screens. Frames have to be stepped for loading and
 * sign-in to finish and for the screens to catch up.
 */
#include <gtest/gtest.h>

#include "engine/TempDir.h"
#include "engine/platform/Config.h"
#include "engine/platform/Files.h"
#include "engine/platform/Input.h"
#include "engine/sdk/AdScreen.h"
#include "engine/sdk/DemoAdNetwork.h"
#include "engine/sdk/LocalGameServices.h"
#include "engine/sdk/Services.h"
#include "engine/sdkscreens/AchievementsScreen.h"
#include "engine/sdkscreens/AdCardScreen.h"
#include "engine/sdkscreens/BannerStrip.h"
#include "engine/sdkscreens/LeaderboardScreen.h"
#include "engine/sdkscreens/SdkScreens.h"
#include "engine/ui/UiFixture.h"

namespace engine {
namespace {

Vector2 Centre(const Rect& r) {
  return {r.x + r.width / 2, r.y + r.height / 2};
}

// The screens over the local SDKs, in a data folder of their own.
class SdkScreensWiringTest : public test::UiFixture {
 protected:
  void SetUp() override {
    // The folder and config are set before the services are created, so that they start on the
    // test's own data.
    Files::SetDataDir(dir.path());
    Config::Reload();
    sdk::Services::Reset();
    sdk::DemoAdNetwork::Settings ads;
    ads.banner = {0.1f, 1, 0, -1, true};
    // Loads in 0.1 s, runs 3 s and may be skipped after 1 s.
    ads.interstitial = {0.1f, 1, 3, 1, true};
    sdk::Services::Install(std::make_unique<sdk::DemoAdNetwork>(ads));
    sdk::LocalGameServices::Settings gs;
    gs.signInDelay = 0.1f;
    sdk::Services::Install(std::make_unique<sdk::LocalGameServices>(gs));
    screens = &Make("SdkScreens").AddComponent<SdkScreens>();
  }
  void TearDown() override {
    // The services go first, while the data folder is still the test's.
    sdk::Services::Reset();
    Files::ResetDataDir();
    Config::Reload();
  }

  testing_support::TempDir dir;
  SdkScreens* screens = nullptr;
};

TEST_F(SdkScreensWiringTest, TheCardPlaysTheDemoNetworksAdvertAndItsSkipEndsIt) {
  sdk::AdsSdk& ads = sdk::Services::ads();
  ads.Load(sdk::AdKind::Interstitial);
  Step(20);
  ASSERT_TRUE(ads.Show(sdk::AdKind::Interstitial));
  Step();
  AdCardScreen& card = screens->card();
  ASSERT_TRUE(card.showing());
  Tap(Centre(card.buttonRect()));
  EXPECT_NE(sdk::AdScreen::current(), nullptr) << "skipping opens after a second";
  // These frames must pass the 1 s skip limit yet stay within the 3 s length, or the advert would
  // close itself and the check below would hold without the tap.
  Step(60);
  Tap(Centre(card.buttonRect()));
  EXPECT_EQ(sdk::AdScreen::current(), nullptr);
  Step();
  EXPECT_FALSE(card.showing());
}

TEST_F(SdkScreensWiringTest, TheBannerFollowsTheNetworksBanner) {
  sdk::Services::ads().ShowBanner(sdk::BannerPosition::Top, sdk::BannerSize::Standard);
  Step(20);
  ASSERT_TRUE(screens->banner().showing());
  // y grows upward, so the top edge of the screen is at 960.
  EXPECT_NEAR(screens->banner().rect().y + screens->banner().rect().height, 960, 1e-3f);
  sdk::Services::ads().HideBanner();
  Step();
  EXPECT_FALSE(screens->banner().showing());
}

TEST_F(SdkScreensWiringTest, TheListsShowTheLocalServicesScreensAndCloseThem) {
  sdk::GameServicesSdk& gs = sdk::Services::gameServices();
  gs.Authenticate();
  Step(20);
  ASSERT_TRUE(gs.isAuthenticated());
  gs.ReportProgress("stage1", 100);
  gs.ReportProgress("stage2", 40);
  gs.ReportScore(1200, "rank");
  gs.ReportScore(900, "rank");

  gs.ShowAchievementsUI();
  Step();
  ASSERT_TRUE(screens->achievements().showing());
  EXPECT_EQ(screens->achievements().rowCount(), 2);
  Tap(Centre(screens->achievements().closeRect()));
  EXPECT_FALSE(screens->achievements().showing());

  gs.ShowLeaderboardUI();
  Step();
  ASSERT_TRUE(screens->leaderboard().showing());
  // No board was named when opening; both scores went to rank, the one board there is.
  EXPECT_EQ(screens->leaderboard().rowCount(), 2);
  Input::FeedKey(KeyCode::Escape);
  Step(2);
  EXPECT_FALSE(screens->leaderboard().showing());
}

}  // namespace
}  // namespace engine
