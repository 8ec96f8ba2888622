/*
 * Runs the rewarded-video offers against a fake video network and checks what each one shows, pays
 * and reports. A test builds a small scene, steps some frames, clicks a button and then calls
 * Adman::CastGetReward by hand to play the end of a video, so it can also leave a video unfinished
 * or report one that nobody asked for. Much of the state involved is static, so SetUp and TearDown
 * both clear it, and several case loops end with NewRun so that the next case starts in a fresh
 * world.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/RewardedVideoKit.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/MetaFixture.h"
#include "meta/MsgManager.h"
#include "meta/StarsSetter.h"
#include "physics/GoalDetermine.h"
#include "play/AutoResetAfterShootFinish.h"
#include "play/ClockInGame.h"
#include "play/GameManager.h"
#include "play/HudSetter.h"
#include "rewards/ExtraReward.h"
#include "rewards/ExtraVideoRewardInGame.h"
#include "rewards/MapVideoReward.h"
#include "rewards/UnlimitedRewards.h"
#include "rewards/VideoPurchase.h"
#include "services/AnalyticsManager.h"
#include "shop/ShopManager.h"

namespace freekick {
namespace {

// The video offers over a mediator whose one network is a fake video network, a dictionary whose
// phrase N reads "P<N>[#VAR#]", and the analytics lines the offers send (the mediator's own left out).
class VideoRewardsTest : public MetaFixture {
 protected:
  void SetUp() override {
    MetaFixture::SetUp();
    LoadDictionary();
    AnalyticsManager::SetSink([this](const AnalyticsEvent& e) {
      if (e.name != "Adman") events.push_back(e);
    });
    Make("Analytics").AddComponent<AnalyticsManager>();
    videos = std::make_unique<RewardedVideoKit>(world());
    // A video is on offer by default; tests about a missing video switch this off themselves.
    videos->SetReady(true);
    // Both are static and outlive the world: a gift used up in one test would otherwise stay
    // hidden in the next.
    MapVideoReward::showedRewards.clear();
    MapVideoReward::currentReward.clear();
    GameManager::extra = false;
    // The limit that is not zero decides the kind of level: shots for Level010 and Level000,
    // seconds for Level020 and Level021, neither for the endless one. LoseAttempt and the tests
    // branch on the same fields.
    WriteLevel("Level010",
               {{"shoots", 10}, {"secs", 0}, {"scoreTarget", 500}, {"starLevels", {500, 800, 1200}}});
    WriteLevel("Level020",
               {{"shoots", 0}, {"secs", 60}, {"scoreTarget", 500}, {"starLevels", {500, 800, 1200}}});
    WriteLevel("Level021", {{"shoots", 0}, {"secs", 65}});
    WriteLevel("Level000", {{"shoots", 10}, {"secs", 0}});
    WriteLevel("LevelUnlimited",
               {{"shoots", 0}, {"secs", 0}, {"unlimited", true}, {"starLevels", nlohmann::json::array()}});
    // Counts how often a new turn is set up, which shows whether a continue really put the attempt
    // back in play.
    resets = AutoResetAfterShootFinish::DoReset.Add([this] { ++turnsReset; });
  }
  void TearDown() override {
    // The handler captures this fixture, so it is disconnected before the fixture goes.
    resets.Disconnect();
    // The result screen changes the global time scale, and a test that stops at a failed ASSERT
    // would leave it so for the next one.
    engine::Time::SetTimeScale(1);
    GameManager::extra = false;
    MapVideoReward::showedRewards.clear();
    MapVideoReward::currentReward.clear();
    // The kit was built over the fixture's world, so it is released before the base class tears
    // down.
    videos.reset();
    // The sink writes into events, a member of this fixture, and must not outlive it.
    AnalyticsManager::SetSink(nullptr);
    MetaFixture::TearDown();
  }

  engine::GameObject& Ui(const std::string& name, engine::GameObject* parent = nullptr) {
    engine::GameObject& go = Make(name, parent);
    engine::RectTransform::Of(go);
    return go;
  }
  engine::Text& TextOn(const std::string& name, engine::GameObject& parent) {
    return Ui(name, &parent).AddComponent<engine::Text>();
  }
  engine::Button& ButtonOn(const std::string& name, engine::GameObject& parent) {
    engine::GameObject& go = Ui(name, &parent);
    go.AddComponent<engine::Image>();
    return go.AddComponent<engine::Button>();
  }

  // The rules of play on level `id`, with their clock switched off as the scene has it.
  void Rules(const std::string& id) {
    // Set before the clock and the rules exist, so that neither can start against the level of the
    // previous case.
    LevelManager::currentLevel = &Level(id);
    engine::GameObject& rules = Make("Rules");
    clock = &rules.AddComponent<ClockInGame>();
    clock->SetEnabled(false);
    gm = &rules.AddComponent<GameManager>();
    gm->clock = clock;
  }

  // The rules and the result screen of a play scene on level `id`, with the continue offer as its
  // extraRewardPanel (closed).
  void StartPlay(const std::string& id) {
    // Lasts to the end of the function and so spans all the wiring below, where fields are filled
    // in after AddComponent has returned.
    engine::World::BuildScope scope(world());
    Rules(id);
    hud = &Make("Hud").AddComponent<HudSetter>();
    hud->clock = clock;
    hud->losePanel = &Ui("LosePanel");
    hud->winPanel = &Ui("WinPanel");
    engine::GameObject& panel = Ui("ExtraRewardPanel");
    hud->extraRewardPanel = &panel;
    panel.SetActive(false);
    extra = &panel.AddComponent<ExtraReward>();
    extra->hud = hud;
    extra->gm = gm;
    extra->title = &TextOn("Title", panel);
    extra->extraAmountText = &TextOn("Amount", panel);
    extra->extraTypeText = &TextOn("Type", panel);
    extra->msg = &TextOn("Msg", panel);
    extra->rewardButton = &ButtonOn("RewardVideo", panel);
    extra->continueButton = &ButtonOn("Continue", panel);
    hud->losePanel->SetActive(false);
    hud->winPanel->SetActive(false);
  }
  // Ends the attempt by its limit and lets the result screen decide.
  void LoseAttempt() {
    // A shots level ends when its count reaches 0, a timed one when its clock reports the end. The
    // result screen decides only after kFinishDelay, so the wait runs 0.05 seconds past it.
    if (GameManager::currentLevel->shoots > 0) {
      GameManager::SetCurrentShoots(0);
    } else {
      clock->NotifyFinishWait();
    }
    Seconds(HudSetter::kFinishDelay + 0.05);
  }

  // The level-start offer over an in-game panel, on level `id`; the rules come first as in the scene.
  ExtraVideoRewardInGame& StartOffer(const std::string& id) {
    // Unlike the continue panel in StartPlay, this panel is left active, so the offer decides
    // whether to stay open in the first frames the test runs. The in-game panel starts active too,
    // which lets a test see the offer hide it.
    engine::World::BuildScope scope(world());
    Rules(id);
    inGame = &Ui("InGame");
    engine::GameObject& panel = Ui("StartOfferPanel");
    auto& offer = panel.AddComponent<ExtraVideoRewardInGame>();
    offer.gm = gm;
    offer.clock = clock;
    offer.inGamePanel = inGame;
    offer.currentAmountText = &TextOn("Current", panel);
    offer.extraAmountText = &TextOn("Amount", panel);
    offer.extraTypeText = &TextOn("Type", panel);
    offer.infoText = &TextOn("Info", panel);
    offer.currentLabel = &Ui("Label", &panel).AddComponent<engine::Image>();
    offer.rewardButton = &ButtonOn("ShowVideoReward", panel);
    offer.cancelButton = &ButtonOn("DisablePanel", panel);
    return offer;
  }

  // Nothing here assigns gift.button, yet the tests click it: the gift finds the button under its
  // own holder, so the button is made before the component. Use the returned reference only while
  // the gift is on the map, as one that is short of stars or already paid is gone from the world.
  MapVideoReward& Gift(const std::string& name, int requiredStars) {
    engine::GameObject& holder = Ui(name);
    ButtonOn(name + "Button", holder);
    auto& gift = holder.AddComponent<MapVideoReward>();
    gift.requiredStars = requiredStars;
    return gift;
  }

  // The app run again: a fresh world with its mediator, analytics and dictionary; stored data stays.
  void NewRun(bool ready = true) {
    // Static members are not cleared here: a gift listed in showedRewards stays used after this
    // call. The events list is kept too, so case loops that compare it clear it themselves.
    Restart();
    // Releases the old kit first; assigning over it would build the new one while the old one was
    // still alive.
    videos.reset();
    videos = std::make_unique<RewardedVideoKit>(world());
    videos->SetReady(ready);
    Make("Analytics").AddComponent<AnalyticsManager>();
    LoadDictionary();
  }

  // The offers' lines as "category|action|label".
  std::vector<AnalyticsEvent> Actions() const { return events; }
  // Splits at the first two bars. In "Level010|Video Reward Extra on Loseshoots|" they stand at 8
  // and 41, giving the level, the 32 letters between them and an empty label. Both bars are
  // required: without the second, b + 1 wraps to 0 and the whole line becomes the label. The value
  // is -1 in each event.
  static std::vector<AnalyticsEvent> Lines(const std::vector<std::string>& lines) {
    std::vector<AnalyticsEvent> out;
    for (const std::string& line : lines) {
      const size_t a = line.find('|');
      const size_t b = line.find('|', a + 1);
      out.push_back(
          AnalyticsEvent::Make(line.substr(0, a), line.substr(a + 1, b - a - 1), line.substr(b + 1), -1));
    }
    return out;
  }

  std::unique_ptr<RewardedVideoKit> videos;
  std::vector<AnalyticsEvent> events;
  engine::Connection resets;
  int turnsReset = 0;
  // These point at objects owned by the world. NewRun leaves them stale until StartPlay,
  // StartOffer or Rules fills them again.
  ClockInGame* clock = nullptr;
  GameManager* gm = nullptr;
  HudSetter* hud = nullptr;
  ExtraReward* extra = nullptr;
  engine::GameObject* inGame = nullptr;
};

TEST_F(VideoRewardsTest, ALostAttemptContinuesOnceWithFiveShotsOrThirtySeconds) {
  struct Case {
    const char* level;
    const char* title;
    const char* amount;
    const char* type;
    const char* msg;
    const char* label;
    const char* action;
  };
  // The two spellings are deliberate: for a shots level the label says "shots" while the action
  // ends in "shoots".
  const Case cases[] = {
      {"Level010", "P58[#VAR#]", "5", "SHOTS", "P103[#VAR#]", "shots", "Video Reward Extra on Loseshoots"},
      {"Level020", "P57[#VAR#]", "30", "TIME", "P104[#VAR#]", "time", "Video Reward Extra on Losetime"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    events.clear();
    turnsReset = 0;
    StartPlay(c.level);
    Frames(1);
    // A score to lose: the continue must keep these 120 points, which is checked after the reward.
    GameManager::SetCurrentScore(120);
    LoseAttempt();
    ASSERT_TRUE(hud->extraRewardPanel->activeSelf());
    EXPECT_FALSE(hud->losePanel->activeSelf());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), HudSetter::kFrozenTimeScale);
    EXPECT_EQ(extra->title->text(), c.title);
    EXPECT_EQ(extra->extraAmountText->text(), c.amount);
    EXPECT_EQ(extra->extraTypeText->text(), c.type);
    EXPECT_EQ(extra->msg->text(), c.msg);

    Adman::CastGetReward();  // a video nobody here asked for
    EXPECT_TRUE(hud->extraRewardPanel->activeSelf());
    EXPECT_EQ(turnsReset, 0);

    extra->rewardButton->Click();
    EXPECT_EQ(videos->shows(), 1);
    // One click sends three lines: the monetization line with the kind of limit, one filed under
    // the level and the same action under "Global Levels".
    EXPECT_EQ(Actions(), Lines({std::string("Monetization|VR Extra Lose|") + c.label,
                                std::string(c.level) + "|" + c.action + "|",
                                std::string("Global Levels|") + c.action + "|"}));
    Adman::CastGetReward();
    Adman::CastGetReward();  // a second report pays nothing more
    EXPECT_FALSE(hud->extraRewardPanel->activeSelf());
    EXPECT_FALSE(HudSetter::finish);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(turnsReset, 1);
    EXPECT_EQ(GameManager::currentScore(), 120);
    // The extra replaces what was used up. Shots go from 0 to 5, and the clock gets 30 seconds in
    // all, not 60 + 30.
    if (Level(c.level).shoots > 0) {
      EXPECT_EQ(GameManager::currentShoots(), 5);
    } else {
      EXPECT_TRUE(clock->enabled());
      EXPECT_EQ(clock->secs, 30);
      EXPECT_EQ(clock->totalTime, std::chrono::seconds(30));
      Frames(2);
      EXPECT_EQ(clock->GetCurrentTime(), "00:30");
    }

    // The second loss of the attempt goes straight to the lose screen.
    LoseAttempt();
    EXPECT_FALSE(hud->extraRewardPanel->activeSelf());
    EXPECT_TRUE(hud->losePanel->activeSelf());
    // The time scale is global, so it is put back before the next case steps its frames.
    engine::Time::SetTimeScale(1);
    NewRun();
  }
}

TEST_F(VideoRewardsTest, DecliningTheContinueOrClosingTheVideoEarlyGrantsNothing) {
  StartPlay("Level010");
  Frames(1);
  LoseAttempt();
  ASSERT_TRUE(hud->extraRewardPanel->activeSelf());
  // With no video ready the click must leave the offer open, so the player can still decline it.
  videos->SetReady(false);
  extra->rewardButton->Click();  // no video on screen, so none ends either
  EXPECT_EQ(videos->shows(), 0);
  EXPECT_TRUE(hud->extraRewardPanel->activeSelf());
  extra->continueButton->Click();
  EXPECT_FALSE(hud->extraRewardPanel->activeSelf());
  EXPECT_TRUE(hud->losePanel->activeSelf());
  // Neither the failed click nor the declined offer may leave a request waiting, so this report
  // has to pay nothing: shots stay at 0 and no turn is set up.
  Adman::CastGetReward();
  EXPECT_EQ(GameManager::currentShoots(), 0);
  EXPECT_EQ(turnsReset, 0);
}

TEST_F(VideoRewardsTest, TheStartOfferShowsTheLimitAndGivesTheExtraOnlyForItsOwnVideo) {
  struct Case {
    const char* level;
    bool accept;
    const char* current;
    const char* amount;
    const char* type;
    int shots;  // after the close; for a timed level, its clock's seconds
  };
  // The limit is shown as minutes and seconds without padding: 65 is 1 * 60 + 5, hence "1:5".
  // Accepting adds to the full limit, 10 + 5 = 15 shots or 65 + 30 = 95 seconds; cancelling leaves
  // it as it was.
  const Case cases[] = {
      {"Level010", true, "10", "5", "SHOTS", 15},
      {"Level010", false, "10", "5", "SHOTS", 10},
      {"Level021", true, "1:5", "30", "TIME", 95},
      {"Level021", false, "1:5", "30", "TIME", 65},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.level) + (c.accept ? " accepted" : " cancelled"));
    events.clear();
    ExtraVideoRewardInGame& offer = StartOffer(c.level);
    Frames(1);
    ASSERT_TRUE(offer.gameObject().activeSelf());
    EXPECT_FALSE(inGame->activeSelf());
    EXPECT_EQ(offer.currentAmountText->text(), c.current);
    EXPECT_EQ(offer.extraAmountText->text(), c.amount);
    EXPECT_EQ(offer.extraTypeText->text(), c.type);
    const bool timed = Level(c.level).secs > 0;
    EXPECT_EQ(offer.infoText->text(), timed ? "P104[#VAR#]" : "P103[#VAR#]");
    // A timed level's clock still runs one frame after the offer opens and is switched off only
    // after kClockOffDelay, so the test waits just past that before checking again.
    EXPECT_EQ(clock->enabled(), timed);
    Seconds(ExtraVideoRewardInGame::kClockOffDelay + 0.05);
    EXPECT_FALSE(clock->enabled());  // stopped while the offer is open

    Adman::CastGetReward();  // somebody else's video
    EXPECT_TRUE(offer.gameObject().activeSelf());
    if (c.accept) {
      offer.rewardButton->Click();
      const std::string suffix = timed ? "time" : "shoots";
      EXPECT_EQ(Actions(), Lines({std::string("Monetization|VR Extra Start|") + (timed ? "time" : "shots"),
                                  std::string(c.level) + "|Video Reward Extra on Start" + suffix + "|",
                                  "Global Levels|Video Reward Extra on Start" + suffix + "|"}));
      Adman::CastGetReward();
    } else {
      offer.cancelButton->Click();
    }
    EXPECT_FALSE(offer.gameObject().activeSelf());
    EXPECT_TRUE(inGame->activeSelf());
    EXPECT_FALSE(GameManager::extra);
    if (timed) {
      // Closing the offer starts the clock again whether it was accepted or cancelled; only the
      // seconds differ.
      EXPECT_TRUE(clock->enabled());
      EXPECT_EQ(clock->secs, c.shots);
    } else {
      EXPECT_EQ(GameManager::currentShoots(), c.shots);
    }
    // After an accepted offer this is a second report, after a cancelled one a late report;
    // neither may change the shots.
    Adman::CastGetReward();
    if (!timed) {
      EXPECT_EQ(GameManager::currentShoots(), c.shots);
    }
    NewRun();
  }
}

TEST_F(VideoRewardsTest, TheStartOfferClosesUnseenOnTheFirstLevelEndlessLevelsAndWithoutAVideo) {
  struct Case {
    const char* level;
    bool ready;
  };
  // One case for each reason not to offer: the first level, a level with no limit to extend, and a
  // timed level with no video ready.
  const Case cases[] = {{"Level000", true}, {"LevelUnlimited", true}, {"Level020", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    // Set before the offer is built, because the offer looks for a video as it starts.
    videos->SetReady(c.ready);
    ExtraVideoRewardInGame& offer = StartOffer(c.level);
    Frames(1);
    EXPECT_FALSE(offer.gameObject().activeSelf());
    EXPECT_TRUE(inGame->activeSelf());
    Seconds(1);
    // The timed level's countdown runs: the close started the level again.
    EXPECT_EQ(clock->enabled(), Level(c.level).secs > 0);
    NewRun();
  }
}

TEST_F(VideoRewardsTest, AMapGiftShowsFromItsStarTotalAndPaysOncePerRun) {
  struct Case {
    int stars;
    bool shown;
  };
  // The two totals stand on either side of the 20 stars required: 19 hides the gift and exactly 20
  // shows it. The hidden gift is gone from the world, so its case leaves the loop before touching
  // it, and the next case can reuse the name.
  for (const Case& c : {Case{19, false}, Case{20, true}}) {
    StarsSetter::stars = c.stars;
    MapVideoReward& gift = Gift("MapGift1", 20);
    engine::GameObject* object = &gift.gameObject();
    Frames(2);
    EXPECT_EQ(world().Find("MapGift1") != nullptr, c.shown) << c.stars;
    if (!c.shown) continue;
    // The gift pays 2 lives, so 3 become 5; the second report below would make it 7 if the gift
    // paid twice.
    GuiManager::SetLives(3);
    gift.button->Click();
    // Holds the name of the gift waiting for its video, from the click until the payment empties
    // it. That is how a gift knows a report is meant for it.
    EXPECT_EQ(MapVideoReward::currentReward, "MapGift1");
    EXPECT_EQ(Actions(), Lines({"Video Reward in Map|lives|", "Monetization|VR Map|lives"}));
    Adman::CastGetReward();
    Adman::CastGetReward();
    EXPECT_EQ(GuiManager::lives(), 5);
    EXPECT_TRUE(MapVideoReward::currentReward.empty());
    Frames(1);
    EXPECT_EQ(world().Find("MapGift1"), nullptr);
    (void)object;
  }
  // Back on the map in the same run: the used gift does not come back; a new run offers it again.
  NewRun();
  Gift("MapGift1", 20);
  Frames(2);
  EXPECT_EQ(world().Find("MapGift1"), nullptr);
  // NewRun keeps this static list, so the gift above was still counted as used. Clearing it by
  // hand is what makes the next gift belong to a new run of the app.
  MapVideoReward::showedRewards.clear();
  Gift("MapGift1", 20);
  Frames(2);
  EXPECT_NE(world().Find("MapGift1"), nullptr);
}

TEST_F(VideoRewardsTest, AMapGiftPaysHardCoinsWhileLivesAreUnlimitedAndNamesTheMissingVideo) {
  StarsSetter::stars = 5;
  // Set before the gift is made, since the gift picks its reward as it starts: with unlimited
  // lives, extra lives would be worth nothing.
  ShopManager::SetFullLives24(true);
  MapVideoReward& gift = Gift("MapGift2", 0);
  Frames(1);
  EXPECT_EQ(gift.reward, MapVideoReward::rewards::hardCoins);
  std::vector<std::string> messages;
  auto sub = MsgManager::OnShowMsg.Add([&](const std::string& m) { messages.push_back(m); });
  // With no video ready the click shows phrase 33 and leaves currentReward empty, so a later
  // report cannot pay for it.
  videos->SetReady(false);
  gift.button->Click();
  EXPECT_EQ(messages, std::vector<std::string>{"P33[#VAR#]"});
  EXPECT_TRUE(MapVideoReward::currentReward.empty());
  videos->SetReady(true);
  // The gift is worth 2 hard coins, 1 + 2 = 3, and the same gift can be asked again after the
  // failed try.
  GuiManager::SetHardCoins(1);
  gift.button->Click();
  Adman::CastGetReward();
  EXPECT_EQ(GuiManager::hardCoins(), 3);
  ShopManager::SetFullLives24(false);
}

// CastGetReward carries no sender and reaches all these offers at once, so the latest request must
// be the only one paid. Lives trace it: 1 becomes 3 with the second gift, stays 3 while the other
// offers are paid, and becomes 5 when the first gift is paid at last.
TEST_F(VideoRewardsTest, OffersEnabledTogetherPayOnlyTheOneThatAsked) {
  StarsSetter::stars = 30;
  MapVideoReward& first = Gift("MapGift1", 0);
  MapVideoReward& second = Gift("MapGift2", 0);
  auto& purchase = Ui("Offer").AddComponent<VideoPurchase>();
  purchase.id = "skin";
  purchase.maxAmount = 3;
  Frames(1);
  GuiManager::SetLives(1);
  second.button->Click();
  Adman::CastGetReward();
  EXPECT_EQ(GuiManager::lives(), 3);
  EXPECT_NE(world().Find("MapGift1"), nullptr);
  EXPECT_EQ(purchase.currentAds(), 0);
  purchase.ShowVideoReward();
  Adman::CastGetReward();
  EXPECT_EQ(GuiManager::lives(), 3);
  EXPECT_EQ(purchase.currentAds(), 1);

  // The first gift's video is closed early; the next video, asked for by the offer, pays the offer only.
  first.button->Click();
  purchase.ShowVideoReward();
  Adman::CastGetReward();
  EXPECT_EQ(GuiManager::lives(), 3);
  EXPECT_EQ(purchase.currentAds(), 2);
  // A video asked for elsewhere (the shop asks the mediator itself) pays none of them.
  first.button->Click();
  Adman::instance->ShowRewardedAd();
  Adman::CastGetReward();
  EXPECT_EQ(GuiManager::lives(), 3);
  EXPECT_NE(world().Find("MapGift1"), nullptr);

  // The shop's video closed early, then the gift's: the gift pays, the shop nothing.
  auto& shop = Ui("Shop").AddComponent<ShopManager>();
  Frames(1);
  GuiManager::SetCoins(0);
  // The shop remembers what it asked for in id, which still reads "coins" when the gift's request
  // takes over; the coins staying at 0 show that the id alone does not earn a payment.
  shop.VideoRewardCoins();
  EXPECT_EQ(shop.id, "coins");
  first.button->Click();
  Adman::CastGetReward();
  EXPECT_EQ(GuiManager::lives(), 5);
  EXPECT_EQ(GuiManager::coins(), 0);
}

TEST_F(VideoRewardsTest, AnOfferBoughtWithVideosCountsThemAcrossRunsAndAnnouncesItsCompletion) {
  std::vector<std::string> completed;
  auto sub = VideoPurchase::OnCompletePurchase.Add([&](const std::string& id) { completed.push_back(id); });
  // Builds the same offer in each run. SetSkin comes last because it fills the label from the id
  // and the amount set above it.
  auto make = [&] {
    engine::GameObject& go = Ui("Offer");
    auto& purchase = go.AddComponent<VideoPurchase>();
    purchase.id = "hat";
    purchase.maxAmount = 3;
    purchase.priceLabel = &TextOn("Price", go);
    purchase.SetSkin();
    return &purchase;
  };
  VideoPurchase* purchase = make();
  // Each round raises a foreign id and then the offer's own, with a report after both. Only "hat"
  // counts, so two rounds give 2 videos, a label of 3 - 2 = 1 and two analytics lines.
  for (int i = 0; i < 2; ++i) {
    VideoPurchase::ShowVideo.Raise("boots");  // another offer's id
    Adman::CastGetReward();
    VideoPurchase::ShowVideo.Raise("hat");
    Adman::CastGetReward();
  }
  EXPECT_EQ(purchase->priceLabel->text(), "1");
  EXPECT_EQ(SerializationManager::ReadFileInt("currentAds_hat", 0), 2);
  EXPECT_EQ(Actions(), Lines({"VideoPurchase|hat|", "VideoPurchase|hat|"}));
  NewRun();
  purchase = make();
  engine::Text& display = TextOn("Other", purchase->gameObject());
  // The count of 2 is read back from the stored file in the new world. A display passed in reads
  // "1 Ads" where the offer's own label reads "1", and it stays tied to the offer: the third video
  // below turns it to "0".
  purchase->SetSkin(&display);
  EXPECT_EQ(display.text(), "1 Ads");
  EXPECT_TRUE(completed.empty());
  purchase->ShowVideoReward();
  Adman::CastGetReward();
  EXPECT_EQ(completed, std::vector<std::string>{"hat"});
  EXPECT_EQ(display.text(), "0");
}

TEST_F(VideoRewardsTest, TheEndlessLevelGivesOneGiftPerStepAtMostOnePerShot) {
  int gifts = 0;
  // Counts the gifts in place of showing them.
  ServiceSeams::ShowReward = [&](int, ServiceSeams::rewardTypes) { ++gifts; };
  struct Case {
    const char* level;
    std::vector<int> giftsAfterShot;
  };
  // The counts are running totals. On the endless level the jump from 600 to 1600 brings one gift
  // and the small rise to 1700 another, so steps passed in one shot are paid out over the shots
  // that follow. On a level with a limit the same scores bring none.
  const Case cases[] = {{"LevelUnlimited", {0, 1, 2, 3}}, {"Level010", {0, 0, 0, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    gifts = 0;
    StartPlay(c.level);
    Make("Gifts").AddComponent<UnlimitedRewards>();
    Frames(1);
    const int scores[] = {300, 600, 1600, 1700};
    for (size_t shot = 0; shot < 4; ++shot) {
      // The score goes in before the shot is reported as finished, since the gift is decided from
      // the score after that event, kRewardDelay later.
      GameManager::SetCurrentScore(scores[shot]);
      GoalDetermine::EventFinishShoot.Raise(true, Area::Normal);
      Seconds(UnlimitedRewards::kRewardDelay + 0.05);
      EXPECT_EQ(gifts, c.giftsAfterShot[shot]) << "shot " << shot + 1;
    }
    NewRun();
  }
}

}  // namespace
}  // namespace freekick
