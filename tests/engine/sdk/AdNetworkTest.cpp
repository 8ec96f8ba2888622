/*
 * Drives the demo ad network and the demo video network through loading, showing, skipping and
 * closing in real-time frames of 0.1 s, and checks which events or results come out and in what
 * order. An advert must be loaded before it can be shown, showing it uses it up, and while on
 * screen it is reached through the shared AdScreen::current(), which gives null once it has
 * closed. The last two tests show no adverts and check how settings are read from the config.
 */
#include <gtest/gtest.h>

#include "SdkFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/sdk/AdScreen.h"
#include "engine/sdk/DemoAdNetwork.h"
#include "engine/sdk/DemoVideoNetwork.h"
#include "engine/sdk/LocalAnalytics.h"
#include "engine/sdk/LocalGameServices.h"

namespace engine::sdk {
namespace {

// Counts the events of an advertising SDK.
struct AdEvents {
  int loaded = 0, failed = 0, completed = 0, skipped = 0, closed = 0;
  std::vector<std::string> order;
  std::vector<engine::Connection> connections;
  // The handlers capture this, so the object must stay where it was built: a copy or move would
  // leave them writing to the old one. Tests that use it declare it after the network, so it is
  // destroyed first.
  explicit AdEvents(AdsSdk& ads) {
    connections.push_back(ads.OnAdLoaded.Add([this](const AdInfo&) { ++loaded; }));
    connections.push_back(ads.OnAdFailed.Add([this](const AdInfo&) { ++failed; }));
    connections.push_back(
        ads.OnRewardedCompleted.Add([this](const AdInfo&) { ++completed, order.push_back("completed"); }));
    connections.push_back(
        ads.OnRewardedSkipped.Add([this](const AdInfo&) { ++skipped, order.push_back("skipped"); }));
    connections.push_back(ads.OnAdClosed.Add([this](const AdInfo& info) {
      ++closed;
      order.push_back(info.kind == AdKind::Rewarded ? "closed rewarded" : "closed interstitial");
    }));
  }
};

class AdNetworkTest : public SdkFixture {
 protected:
  DemoAdNetwork::Settings settings() const {
    DemoAdNetwork::Settings s;
    // In order: load delay, fill rate, length, time until skipping is allowed, auto close, and
    // whether it gives a reward. This one is ready after 0.5 s, runs 2 s and can be skipped from
    // 0.5 s on; the -1 below rules skipping out.
    s.rewarded = {0.5f, 1, 2.0f, 0.5f, true, true};
    s.interstitial = {0.5f, 1, 1.0f, -1, true};
    return s;
  }
};

TEST_F(AdNetworkTest, RewardedCompletesOnlyWhenWatchedToTheEnd) {
  DemoAdNetwork ads(settings());
  AdEvents events(ads);
  ads.Load(AdKind::Rewarded);
  // Three frames reach 0.3 s of the 0.5 s load delay; three more pass it.
  Seconds(0.3);
  EXPECT_FALSE(ads.IsLoaded(AdKind::Rewarded));
  Seconds(0.3);
  ASSERT_TRUE(ads.IsLoaded(AdKind::Rewarded));
  EXPECT_EQ(events.loaded, 1);

  // The game is frozen behind the advert; the countdown runs on real time all the same.
  Time::SetTimeScale(0.00001f);
  ASSERT_TRUE(ads.Show(AdKind::Rewarded));
  EXPECT_FALSE(ads.IsLoaded(AdKind::Rewarded)) << "a shown advert is used up";
  AdScreen* screen = AdScreen::current();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->info().kind, AdKind::Rewarded);
  Seconds(1.0);
  // 2 s of length less 1.0 s played, though scaled time has barely moved.
  EXPECT_NEAR(screen->remaining(), 1.0f, 1e-4f);
  EXPECT_TRUE(screen->canSkip());
  Seconds(1.1);
  EXPECT_EQ(AdScreen::current(), nullptr);
  EXPECT_EQ(events.order, (std::vector<std::string>{"completed", "closed rewarded"}));

  // The network loads the next one itself; this time the player leaves early.
  Seconds(0.6);
  ASSERT_TRUE(ads.Show(AdKind::Rewarded));
  Seconds(0.3);
  EXPECT_FALSE(AdScreen::current()->canSkip()) << "the skip button comes after 0.5 s";
  EXPECT_FALSE(AdScreen::current()->Skip());
  Seconds(0.3);
  EXPECT_TRUE(AdScreen::current()->Skip());
  // Longer than the advert's 2 s length: had the skip left it running, completed would rise to 2.
  Seconds(3.0);
  EXPECT_EQ(events.completed, 1);
  EXPECT_EQ(events.skipped, 1);
  EXPECT_EQ(events.order.back(), "closed rewarded");
}

TEST_F(AdNetworkTest, AdvertWithoutAutoCloseWaitsForClose) {
  DemoAdNetwork::Settings s = settings();
  s.rewarded.autoClose = false;
  DemoAdNetwork ads(s);
  AdEvents events(ads);
  ads.Load(AdKind::Rewarded);
  Seconds(0.6);
  ASSERT_TRUE(ads.Show(AdKind::Rewarded));
  EXPECT_FALSE(AdScreen::current()->Close()) << "not yet played to its end";
  // The 2 s advert is over after 3 s, yet stays on screen. From here Close succeeds where it was
  // refused before, and skipping is no longer offered.
  Seconds(3.0);
  ASSERT_NE(AdScreen::current(), nullptr);
  EXPECT_TRUE(AdScreen::current()->watched());
  EXPECT_FALSE(AdScreen::current()->canSkip());
  EXPECT_TRUE(AdScreen::current()->Close());
  EXPECT_EQ(events.order, (std::vector<std::string>{"completed", "closed rewarded"}));
}

TEST_F(AdNetworkTest, NoFillAndOneAdvertAtATime) {
  DemoAdNetwork::Settings s = settings();
  // With nothing to fill the request, the load ends in one failure event after its 0.5 s delay
  // instead of an advert.
  s.interstitial.fillRate = 0;
  DemoAdNetwork empty(s);
  AdEvents events(empty);
  empty.Load(AdKind::Interstitial);
  Seconds(1.0);
  EXPECT_EQ(events.failed, 1);
  EXPECT_FALSE(empty.IsLoaded(AdKind::Interstitial));
  EXPECT_FALSE(empty.Show(AdKind::Interstitial));

  DemoAdNetwork ads(settings());
  ads.Load(AdKind::Interstitial);
  ads.Load(AdKind::Rewarded);
  Seconds(0.6);
  ASSERT_TRUE(ads.Show(AdKind::Interstitial));
  EXPECT_FALSE(AdScreen::current()->canSkip()) << "this interstitial is never skippable";
  EXPECT_FALSE(ads.Show(AdKind::Rewarded)) << "another advert is on screen";
  // The refused Show must not use up the rewarded advert; it stays ready for later.
  EXPECT_TRUE(ads.IsLoaded(AdKind::Rewarded));
}

TEST_F(AdNetworkTest, BannerShowsOnceLoadedUntilHidden) {
  DemoAdNetwork ads(settings());
  // No Load call comes first: asking for a banner also loads it, with the default banner settings,
  // since settings() leaves those alone.
  ads.ShowBanner(BannerPosition::Top, BannerSize::Smart);
  EXPECT_FALSE(ads.isBannerVisible());
  Seconds(1.1);
  EXPECT_TRUE(ads.isBannerVisible());
  EXPECT_EQ(ads.bannerPosition(), BannerPosition::Top);
  ads.HideBanner();
  EXPECT_FALSE(ads.isBannerVisible());
  ads.ShowBanner(BannerPosition::Bottom, BannerSize::Smart);
  EXPECT_TRUE(ads.isBannerVisible()) << "still loaded: shown at once";
}

TEST_F(AdNetworkTest, VideoNetworkAnswersEveryShow) {
  DemoVideoNetwork::Settings s;
  s.initializeDelay = 0.15f;
  // Initializing takes 0.15 s and the placements need 0.25 s more, so at 0.3 s the network is
  // initialized but not ready, and at 0.6 s it is both.
  s.placements = {{"video", {0.25f, 1, 1.0f, -1, true}},
                  {"rewardedVideo", {0.25f, 1, 2.0f, 0.0f, true, true}}};
  DemoVideoNetwork video(s);
  std::vector<ShowResult> results;
  auto record = [&](ShowResult r) { results.push_back(r); };

  video.Show("rewardedVideo", record);
  EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Failed}) << "not initialized";
  video.Initialize({}, false);
  EXPECT_EQ(video.gameId(), "local-demo");
  Seconds(0.3);
  EXPECT_TRUE(video.isInitialized());
  EXPECT_FALSE(video.IsReady());
  Seconds(0.3);
  EXPECT_TRUE(video.IsReady());
  EXPECT_TRUE(video.IsReady("rewardedVideo"));
  EXPECT_FALSE(video.IsReady("nowhere"));

  video.Show("rewardedVideo", record);
  EXPECT_EQ(AdScreen::current()->info().kind, AdKind::Rewarded);
  Seconds(2.1);
  video.Show("nowhere", record);
  // Gives the next rewarded video its 0.25 s to load after the first one ended at 2 s.
  Seconds(0.4);
  video.Show("rewardedVideo", record);
  Seconds(0.2);
  AdScreen::current()->Skip();
  EXPECT_EQ(results, (std::vector<ShowResult>{ShowResult::Failed, ShowResult::Finished, ShowResult::Failed,
                                              ShowResult::Skipped}));
}

TEST_F(AdNetworkTest, SettingsComeFromConfig) {
  Config::Override(
      {{"sdk",
        {{"ads", {{"loadDelay", 0.2}, {"rewarded", {{"length", 7}}}}},
         {"videoNetwork", {{"gameId", "1234"}, {"placements", {{"bonus", {{"length", 3}}}}}}}}}});
  const DemoAdNetwork::Settings ads = DemoAdNetwork::SettingsFromConfig();
  EXPECT_FLOAT_EQ(ads.interstitial.loadDelay, 0.2f) << "a top value applies to every kind";
  EXPECT_FLOAT_EQ(ads.rewarded.loadDelay, 0.2f);
  EXPECT_FLOAT_EQ(ads.rewarded.length, 7);
  EXPECT_FLOAT_EQ(ads.interstitial.length, 5) << "default kept";
  const DemoVideoNetwork::Settings video = DemoVideoNetwork::SettingsFromConfig();
  EXPECT_EQ(video.gameId, "1234");
  // at() throws for a missing key, so its presence is asserted first. The configured placement
  // joins the built-in ones rather than replacing them, as rewardedVideo shows.
  ASSERT_TRUE(video.placements.count("bonus"));
  EXPECT_FLOAT_EQ(video.placements.at("bonus").length, 3);
  EXPECT_TRUE(video.placements.count("rewardedVideo"));
}

TEST_F(AdNetworkTest, ShippedConfigReadsCleanly) {
  const char* shipped = std::getenv("FREEKICK_ASSETS");
  if (!shipped) GTEST_SKIP() << "FREEKICK_ASSETS names the built assets when run by ctest";
  Assets::SetRoot(shipped);
  Config::Reload();
  LogCapture log;
  const DemoAdNetwork::Settings ads = DemoAdNetwork::SettingsFromConfig();
  const DemoVideoNetwork::Settings video = DemoVideoNetwork::SettingsFromConfig();
  const LocalGameServices::Settings services = LocalGameServices::SettingsFromConfig();
  EXPECT_EQ(LocalAnalytics::FileFromConfig(), "analytics.jsonl");
  EXPECT_EQ(Device::identifier(), "com.freekick.game");
  // Called for what it may log; the answer depends on the machine and is not checked.
  Device::internetReachability();
  EXPECT_FALSE(log.Contains("", LogLevel::Warning)) << log.entries().front().message;
  EXPECT_TRUE(ads.rewarded.rewarded);
  EXPECT_FALSE(ads.interstitial.rewarded);
  EXPECT_TRUE(video.placements.at("rewardedVideo").rewarded);
  EXPECT_FALSE(video.placements.at("video").rewarded);
  EXPECT_TRUE(services.signInSucceeds);
}

}  // namespace
}  // namespace engine::sdk
