/*
 * Checks how Adman chooses a network for full-screen, rewarded and banner adverts, with fake SDKs
 * in place of the real ones. Start builds the mediator, its adapters and a disabled reader, then
 * announces the lists the test passed in. What the mediator does comes back through three records:
 * shows from OnShowAd, analytics from the event sink, and rewards from OnGetReward. Time is part
 * of the choice, so tests move the game clock with Seconds. After a Restart, Start has to run
 * again before adman, reader or house is used.
 */
#include <gtest/gtest.h>

#include "ads/Adman.h"
#include "ads/AdmanReader.h"
#include "ads/AdmobManager.h"
#include "ads/AdsFixture.h"
#include "ads/AdsVarlopManager.h"
#include "ads/ShowCustomAd.h"
#include "ads/VideoNetManager.h"
#include "engine/core/Log.h"
#include "services/AnalyticsManager.h"

namespace freekick {
namespace {

using networks = AdmanReader::networks;
using List = std::vector<networks>;

// The mediator with its adapters and house advert below it, and a reader whose lists the test sets.
class AdmanTest : public AdsFixture {
 protected:
  void SetUp() override {
    AdsFixture::SetUp();
    // Flattens an event to its name and its text parameters joined by bars, such as "Adman|Show
    // Banner Ad|Admob". Parameters of other types are dropped, so the tests compare text alone.
    AnalyticsManager::SetSink([this](const AnalyticsEvent& e) {
      std::string line = e.name;
      for (const auto& [key, value] : e.parameters) {
        if (const auto* text = std::get_if<std::string>(&value)) line += "|" + *text;
      }
      analytics.push_back(line);
    });
    shown_ = Adman::OnShowAd.Add([this](const std::string& format, networks network) {
      shows.push_back(format + " " + AdmanReader::NetworkName(network));
    });
    rewards_ = Adman::OnGetReward.Add([this] { ++rewards; });
  }
  // The events and the sink are static and their handlers capture this fixture, so they are
  // detached before it is destroyed.
  void TearDown() override {
    Adman::OnShowAd.Remove(shown_);
    Adman::OnGetReward.Remove(rewards_);
    AnalyticsManager::UseSdkSink();
    AdsFixture::TearDown();
  }

  Adman& Start(List banner, List rewarded, List fullScreen, float time = 30, bool autoShowBanner = false) {
    // A test may call Start more than once, so the manager is added only when no instance exists.
    if (!AnalyticsManager::instance) Make("AnalyticsManager").AddComponent<AnalyticsManager>();
    reader = &Make("Reader").AddComponent<AdmanReader>();
    // Enabled, it would go looking for a sheet and could replace the lists set below.
    reader->SetEnabled(false);  // the test gives it its lists
    reader->bannerMediation = std::move(banner);
    reader->rewardedMediation = std::move(rewarded);
    reader->fullScreenMediation = std::move(fullScreen);
    reader->time = time;
    engine::GameObject& root = Make("Adman");
    adman = &root.AddComponent<Adman>();
    adman->loadNextScene = false;
    adman->autoShowBanner = autoShowBanner;
    Make("AdmobManager", &root).AddComponent<AdmobManager>();
    Make("VideoNetManager", &root).AddComponent<VideoNetManager>();
    house = &Make("AdsVarlopManager", &root).AddComponent<AdsVarlopManager>();
    // One frame lets the new components start before the lists are announced. CastRead then takes
    // the place of the announcement the disabled reader will not make.
    Frames(1);
    AdmanReader::CastRead();
    return *adman;
  }

  // These point into the current world and are replaced by the next Start.
  Adman* adman = nullptr;
  AdmanReader* reader = nullptr;
  AdsVarlopManager* house = nullptr;
  std::vector<std::string> analytics, shows;
  int rewards = 0;

 private:
  engine::Connection shown_, rewards_;
};

// With a time of 30, a request at 10 s shows nothing and leaves 20 s to wait. At 31 s the wait is
// over, and the house advert goes first although admob is listed and ready.
TEST_F(AdmanTest, FullScreenAdvertsWaitTheSheetsTimeAndTheFirstGoesToTheHouse) {
  fakeAds->interstitialReady = true;
  Start({}, {}, {networks::admob}, 30);
  EXPECT_TRUE(adman->initialized());
  EXPECT_FLOAT_EQ(adman->adWait(), 30);
  Seconds(10);
  adman->ShowInterstitial();
  EXPECT_TRUE(shows.empty());
  // Seconds advances in whole frames of about 0.017 s and may overshoot by one, which the
  // tolerance of 0.02 covers.
  EXPECT_NEAR(adman->adWait(), 20, 0.02);
  Seconds(21);
  EXPECT_EQ(adman->adWait(), 0);
  adman->ShowInterstitial();
  EXPECT_EQ(shows, std::vector<std::string>{"interstitial adsVarlop"});
  EXPECT_TRUE(house->isVisible);
  EXPECT_EQ(analytics.back(), "Adman|Show Interstitial|AdsVarlop");
  // Shown: the wait starts again, and then the list serves.
  adman->ShowInterstitial();
  EXPECT_EQ(shows.size(), 1u);
  Seconds(30.1);
  adman->ShowInterstitial();
  EXPECT_EQ(shows.back(), "interstitial admob");
  EXPECT_EQ(fakeAds->calls.back(), "show interstitial");
  EXPECT_EQ(analytics.back(), "Adman|Show Interstitial|Admob");
}

// The true argument skips the wait of 30 s but not the rule for the first advert. If the house
// advert is not ready, the list serves instead: next is passed over and videoNet shows. The first
// advert then counts as shown, whoever supplied it.
TEST_F(AdmanTest, IgnoringTheWaitRightAfterStartStillAppliesTheFirstAdvertRule) {
  struct Case {
    bool houseReady;
    const char* shown;
  };
  for (const Case c : {Case{true, "interstitial adsVarlop"}, Case{false, "interstitial videoNet"}}) {
    SCOPED_TRACE(c.shown);
    Restart();
    shows.clear();
    fakeVideo->defaultReady = true;
    Start({}, {}, {networks::next, networks::videoNet});
    house->isReady = c.houseReady;
    adman->ShowInterstitial(networks::admob, true);
    EXPECT_EQ(shows, std::vector<std::string>{c.shown});
    EXPECT_TRUE(adman->firstAdShowed);
  }
}

TEST_F(AdmanTest, AfterTheFirstAdvertTheListSkipsWhatCannotServe) {
  fakeVideo->defaultReady = true;
  // A time of 0 removes the wait, and firstAdShowed, set below, takes the house advert out of the
  // choice, so the list alone decides. Here next is no network and admob is not ready, which
  // leaves videoNet.
  Start({}, {}, {networks::next, networks::admob, networks::videoNet}, 0);
  adman->firstAdShowed = true;
  Frames(1);
  adman->ShowInterstitial();
  EXPECT_EQ(shows, std::vector<std::string>{"interstitial videoNet"});
  EXPECT_EQ(fakeVideo->calls.back(), "show default");
  EXPECT_EQ(analytics.back(), "Adman|Show Interstitial|VideoNet");
  // none and next never show anything.
  for (networks n : {networks::none, networks::next}) EXPECT_FALSE(adman->ShowFullScreenNetwork(n));
}

// Follows one rewarded video from an empty choice to its reward. Nothing shows while neither
// network is ready; once videoNet is, the list passes admob and reaches it. The reward depends on
// the answer the network gives afterwards, not on the video having been shown.
TEST_F(AdmanTest, RewardedVideosWalkTheirListAndOnlyAWatchedOneRewards) {
  Start({}, {networks::admob, networks::videoNet}, {}, 30);
  EXPECT_FALSE(adman->CheckRewardedAdIsReady());
  adman->ShowRewardedAd();
  EXPECT_TRUE(shows.empty());
  fakeVideo->rewardedReady = true;
  EXPECT_TRUE(adman->CheckRewardedAdIsReady());
  // Naming a network asks about that one alone, so videoNet being ready does not help here.
  EXPECT_FALSE(adman->CheckRewardedAdIsReady(networks::admob));

  Seconds(31);
  ASSERT_TRUE(adman->waiterFlag);
  engine::LogCapture log;
  adman->ShowRewardedAd();
  EXPECT_EQ(shows, std::vector<std::string>{"rewarded videoNet"});
  EXPECT_EQ(analytics.back(), "Adman|Show Rewarded Ad|VideoNet");
  EXPECT_EQ(adman->rewardedNetwork(), networks::videoNet);
  // The fake keeps the callback, so the test can play the network's part and give both answers in
  // turn to the same show.
  ASSERT_TRUE(fakeVideo->answer);
  fakeVideo->answer(engine::sdk::ShowResult::Skipped);
  EXPECT_EQ(rewards, 0);
  EXPECT_TRUE(log.Contains("The ad was skipped before reaching the end."));
  fakeVideo->answer(engine::sdk::ShowResult::Finished);
  EXPECT_EQ(rewards, 1);
  // A video shown starts the wait for full-screen adverts again.
  EXPECT_FALSE(adman->waiterFlag);

  // AdMob's completed video rewards; a skipped one asks for another load.
  fakeAds->rewardedReady = true;
  // The wait has just started again, yet this video shows: waiterFlag does not hold back a
  // rewarded video.
  adman->ShowRewardedAd(networks::admob);
  EXPECT_EQ(fakeAds->calls.back(), "show rewarded");
  // The fake's Show raises no event by itself, so the test raises the outcome.
  fakeAds->OnRewardedCompleted.Raise({"Demo", "rewarded", engine::sdk::AdKind::Rewarded});
  EXPECT_EQ(rewards, 2);
  fakeAds->OnRewardedSkipped.Raise({"Demo", "rewarded", engine::sdk::AdKind::Rewarded});
  EXPECT_EQ(rewards, 2);
  EXPECT_EQ(fakeAds->calls.back(), "load rewarded");
}

// Both networks are ready, so the empty list is the one thing that keeps a video from showing.
TEST_F(AdmanTest, AnEmptyRewardedListHasNothingReady) {
  fakeAds->rewardedReady = true;
  fakeVideo->rewardedReady = true;
  Start({}, {}, {});
  EXPECT_FALSE(adman->CheckRewardedAdIsReady());
  adman->ShowRewardedAd();
  EXPECT_TRUE(shows.empty());
}

// A list with videoNet alone gives no banner. With next and admob, the first call shows it and the
// second does nothing, because a banner is already current. Hiding sets the current banner back to
// none, which lets a later call show one again.
TEST_F(AdmanTest, BannersComeFromAdmobOnceUntilHidden) {
  Start({networks::videoNet}, {}, {});
  adman->ShowBanner();
  EXPECT_EQ(adman->GetCurrentBanner(), networks::none);
  EXPECT_FALSE(fakeAds->bannerVisible);

  Restart();
  shows.clear();
  Start({networks::next, networks::admob}, {}, {});
  adman->ShowBanner();
  adman->ShowBanner();
  EXPECT_EQ(adman->GetCurrentBanner(), networks::admob);
  EXPECT_EQ(shows, std::vector<std::string>{"banner admob"});
  EXPECT_EQ(analytics.back(), "Adman|Show Banner Ad|Admob");
  adman->HideBanner();
  EXPECT_FALSE(fakeAds->bannerVisible);
  EXPECT_EQ(adman->GetCurrentBanner(), networks::none);
  adman->ShowBanner();  // the map entered again
  EXPECT_TRUE(fakeAds->bannerVisible);
}

// Two timers are told apart here. The adapter acts at 2 s, so nothing is recorded at 1.9 s and
// three calls are at 2.1 s; the mediator shows its own banner at 10 s, seen at 10.1 s. Between the
// two a banner is on screen that GetCurrentBanner does not report.
TEST_F(AdmanTest, TheAdmobAdapterLoadsTwoSecondsAfterItStartsAndMayShowTheBannerItself) {
  Start({networks::admob}, {}, {}, 30, true);
  Seconds(1.9);
  EXPECT_TRUE(fakeAds->calls.empty());
  Seconds(0.2);
  EXPECT_EQ(fakeAds->calls, (std::vector<std::string>{"load interstitial", "load rewarded", "show banner"}));
  EXPECT_EQ(adman->GetCurrentBanner(), networks::none);  // outside the mediator's list
  Seconds(8);
  EXPECT_EQ(adman->GetCurrentBanner(), networks::admob);  // the mediator's own, 10 s after it started

  // Without the automatic banner, the adapter's start-up leaves a banner the mediator showed since.
  Restart();
  Start({networks::admob}, {}, {});
  adman->ShowBanner();
  Seconds(2.1);
  EXPECT_TRUE(fakeAds->bannerVisible);
  Seconds(10);
  EXPECT_EQ(adman->GetCurrentBanner(), networks::admob);
}

TEST_F(AdmanTest, CustomAdvertsAskTheirNumberOfTimesPerRunInAll) {
  Start({}, {}, {});
  Frames(1);
  adman->firstAdShowed = true;
  // The counter is static and outlives the world, so it is cleared before the test and again after
  // it. It reaches 2 while one advert is shown, so it counts requests and not adverts.
  ShowCustomAd::showed = 0;
  for (const char* name : {"First", "Second"}) Make(name).AddComponent<ShowCustomAd>();
  EXPECT_EQ(shows, std::vector<std::string>{"interstitial adsVarlop"});
  EXPECT_EQ(ShowCustomAd::showed, 2);
  ShowCustomAd::showed = 0;
}

}  // namespace
}  // namespace freekick
