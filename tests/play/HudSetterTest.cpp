/*
 * Drives the in-game HUD over real rules and a real clock, and checks its labels, warnings, result
 * screens, rewards and pause. Start selects a level and wires a HudSetter to bare UI objects in
 * the newest world; the tests then change the static score or shots, step that world and read the
 * widgets. A finish goes through NotifyFinish and shows its result after a delay, while ShowWin
 * and ShowLose open a screen directly. The result event, the finish flag and the time scale are
 * static, so what one attempt leaves in them reaches the next unless it is reset.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "ads/RewardedVideoKit.h"
#include "engine/core/Engine.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Files.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "play/ClockInGame.h"
#include "play/GameManager.h"
#include "play/HudSetter.h"
#include "play/PlayFixture.h"
#include "rewards/RouletteManager.h"

namespace freekick {
namespace {

// The HUD wired to bare panels, images, toggles and texts, over a level of the test's own.
class HudSetterTest : public PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    WriteEquipment(1.0f, 1.0f);
    // Zero hard coins is set on purpose: it lets a test see the reward line of a currency that the
    // level doesn't pay.
    WriteLevel("Level010", {{"starLevels", {500, 800, 1200}}, {"scoreTarget", 500}, {"hardCoins", 0}});
    WriteLevel("LevelEvent03", {{"starLevels", {500, 800, 1200}}, {"scoreTarget", 500}});
    WriteLevel("Timed", {{"shoots", 0}, {"secs", 90}});
    WriteLevel("LevelUnlimited", {{"shoots", 0}, {"unlimited", true}});
    results = HudSetter::OnShowResult.Add([this](bool won, int stars) { shown.push_back({won, stars}); });
  }
  void TearDown() override {
    HudSetter::OnShowResult.Remove(results);
    // A result screen or a pause leaves the global time scale nearly stopped, which would slow the
    // steps of later tests.
    engine::Time::SetTimeScale(1);
    PlayFixture::TearDown();
  }

  engine::GameObject& Ui(const std::string& name, engine::GameObject* parent = nullptr) {
    engine::GameObject& go = Scene().CreateGameObject(name, parent ? &parent->transform() : nullptr);
    engine::RectTransform::Of(go);
    return go;
  }
  engine::Text& TextOn(const std::string& name, engine::GameObject* parent = nullptr) {
    return Ui(name, parent).AddComponent<engine::Text>();
  }

  // Builds the rules before the HUD and wires both inside one build scope, so that neither starts
  // with empty references. Call it once per world; a later attempt gets its own world first.
  HudSetter& Start(const std::string& id) {
    LevelManager::currentLevel = &Level(id);
    engine::World::BuildScope scope(Scene());
    engine::GameObject& rules = Scene().CreateGameObject("Rules");
    clock = &rules.AddComponent<ClockInGame>();
    clock->SetEnabled(false);
    rules.AddComponent<GameManager>().clock = clock;
    hud = &Scene().CreateGameObject("Hud").AddComponent<HudSetter>();
    hud->clock = clock;
    for (auto** panel :
         {&hud->pausePanel, &hud->winPanel, &hud->losePanel, &hud->loadingPanel, &hud->extraRewardPanel}) {
      *panel = &Ui("Panel");
      (*panel)->SetActive(false);
    }
    hud->timeLabel = &Ui("TimeLabel");
    hud->timeLabel->AddComponent<engine::Image>();
    hud->shootsLabel = &Ui("ShootsLabel");
    hud->shootsLabel->AddComponent<engine::Image>();
    hud->time = &TextOn("Time", hud->timeLabel);
    hud->shoots = &TextOn("Shoots", hud->shootsLabel);
    hud->score = &TextOn("Score");
    for (int i = 0; i < 3; ++i) {
      // Every bar gets its own parent, because an endless level hides the bar's holder and not
      // just the bar.
      hud->starsProgress.push_back(&Ui("Bar", &Ui("BarHolder")).AddComponent<engine::Image>());
      hud->starsWin.push_back(&Ui("WinStar").AddComponent<engine::Toggle>());
      hud->starsLose.push_back(&Ui("LoseStar").AddComponent<engine::Toggle>());
      for (auto* lines : {&hud->targetsWin, &hud->targetsLose}) {
        engine::Text& line = TextOn("Line");
        Ui("Check", &line.gameObject()).AddComponent<engine::Image>();
        // The target lines begin hidden as well; the result screen has to switch them on.
        line.gameObject().SetActive(false);
        lines->push_back(&line);
      }
    }
    // Each amount sits below a line object of its own. The HUD hides the whole line, which is why
    // LineShown looks at the parent.
    hud->rewardSC = &TextOn("Coins", &Ui("CoinsLine"));
    hud->rewardHC = &TextOn("HardCoins", &Ui("HardCoinsLine"));
    hud->rewardTickets = &TextOn("Tickets", &Ui("TicketsLine"));
    return *hud;
  }
  void Seconds(double seconds) {
    // Adding 0.5 rounds to the nearest frame, so a product just under a whole number doesn't lose
    // one: 0.1 s is 6 frames, 1.3 s is 78.
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) Scene().Step(1.0 / 60);
  }
  // The newest world is the scene being played.
  static engine::World& Scene() { return *engine::World::Current(); }
  bool LineShown(engine::Text* text) { return text->transform().parent()->gameObject().activeSelf(); }

  engine::World world;
  ClockInGame* clock = nullptr;
  HudSetter* hud = nullptr;
  std::vector<std::pair<bool, int>> shown;
  engine::Connection results;
};

TEST_F(HudSetterTest, StarBarsFillFromOneThresholdToTheNext) {
  const std::vector<int> t{500, 800, 1200};
  struct Case {
    int score;
    float bars[3];
  };
  // A bar covers the span from the threshold before it, or 0, to its own: 950 gives (950 - 800) /
  // (1200 - 800) = 0.375 on the third, and 650 gives 150 / 300 = 0.5 on the second. Past its
  // threshold a bar stays at 1.
  const Case cases[] = {
      {950, {1, 1, 0.375f}}, {0, {0, 0, 0}}, {650, {1, 0.5f, 0}}, {1300, {1, 1, 1}}, {250, {0.5f, 0, 0}}};
  for (const Case& c : cases) {
    for (size_t i = 0; i < 3; ++i) {
      // A bar whose span isn't reached yet may come back below zero; the clamp accepts that as
      // empty.
      EXPECT_FLOAT_EQ(std::max(0.0f, HudSetter::StarFill(t, i, c.score)), c.bars[i])
          << c.score << " bar " << i;
    }
    // An index past the last threshold gives 0 and not a read beyond the list.
    EXPECT_EQ(HudSetter::StarFill(t, 3, c.score), 0.0f);
  }
  HudSetter& setter = Start("Level010");
  Seconds(0.1);
  // Set after the start, because a level start puts the score back to zero.
  GameManager::SetCurrentScore(950);
  Seconds(0.1);
  EXPECT_FLOAT_EQ(setter.starsProgress[2]->fillAmount(), 0.375f);
  EXPECT_EQ(setter.score->text(), "950");
}

TEST_F(HudSetterTest, TheResultComesAFterOnePointTwoSecondsAndDecidesWinContinueOrLose) {
  struct Case {
    const char* level;
    int score;
    bool videoReady;
    const char* expected;  // "win", "lose" or "offer"
  };
  // The target of 500 is inclusive, so 500 wins and 499 loses. A failed attempt gets the offer
  // only with a video ready and outside event levels.
  const Case cases[] = {
      {"Level010", 950, false, "win"},  {"Level010", 500, false, "win"},     {"Level010", 499, false, "lose"},
      {"Level010", 300, true, "offer"}, {"LevelEvent03", 300, true, "lose"},  // events offer no continue
  };
  for (const Case& c : cases) {
    shown.clear();
    engine::World scene;
    RewardedVideoKit videos(scene);
    videos.SetReady(c.videoReady);
    HudSetter& setter = Start(c.level);
    Seconds(0.1);
    GameManager::SetCurrentScore(c.score);
    GameManager::NotifyFinish();
    // The flag rises at once; only the screen waits.
    EXPECT_TRUE(HudSetter::finish);
    // The checks at 1.1 s and 1.3 s enclose the delay of 1.2 s without depending on the exact
    // frame.
    Seconds(1.1);
    EXPECT_TRUE(shown.empty()) << c.level << " " << c.score;
    Seconds(0.2);
    const std::string got = setter.extraRewardPanel->activeSelf() ? "offer"
                            : setter.winPanel->activeSelf()       ? "win"
                            : setter.losePanel->activeSelf()      ? "lose"
                                                                  : "nothing";
    EXPECT_EQ(got, c.expected) << c.level << " " << c.score;
    if (got != "offer") {
      EXPECT_FLOAT_EQ(engine::Time::timeScale(), HudSetter::kFrozenTimeScale);
    }
    // Win and lose leave time frozen, and the next case counts its delay from normal speed.
    engine::Time::SetTimeScale(1);
  }
}

TEST_F(HudSetterTest, TheContinueIsOfferedOncePerAttempt) {
  RewardedVideoKit videos(Scene());
  videos.SetReady(true);
  HudSetter& setter = Start("Level010");
  Seconds(0.1);
  GameManager::SetCurrentScore(100);
  GameManager::NotifyFinish();
  Seconds(1.3);
  ASSERT_TRUE(setter.extraRewardPanel->activeSelf());
  // The offer was taken and the attempt went on; it fails again.
  setter.extraRewardPanel->SetActive(false);
  // The first finish raised this flag; lowering it puts the attempt back in play before it fails
  // again.
  HudSetter::finish = false;
  GameManager::NotifyFinish();
  Seconds(1.3);
  EXPECT_TRUE(setter.losePanel->activeSelf());
  EXPECT_FALSE(setter.extraRewardPanel->activeSelf());
}

TEST_F(HudSetterTest, AWinShowsStarsLinesAndWhatThisAttemptPaidAndZerosOnALaterWin) {
  HudSetter& setter = Start("Level010");
  Seconds(0.1);
  GameManager::SetCurrentScore(950);
  setter.ShowWin();
  // 950 lies between 800 and 1200, which makes two stars.
  EXPECT_EQ(shown.back(), (std::pair<bool, int>{true, 2}));
  EXPECT_TRUE(setter.starsWin[0]->isOn());
  EXPECT_TRUE(setter.starsWin[1]->isOn());
  EXPECT_FALSE(setter.starsWin[2]->isOn());
  EXPECT_TRUE(setter.targetsWin[2]->gameObject().activeSelf());
  EXPECT_EQ(setter.targetsWin[2]->text(), "1200") << "no phrase file in this test: the threshold alone";
  EXPECT_EQ(setter.rewardSC->text(), "15");
  EXPECT_EQ(setter.rewardTickets->text(), "1");
  EXPECT_TRUE(LineShown(setter.rewardSC));
  EXPECT_FALSE(LineShown(setter.rewardHC)) << "the level pays no hard coins";
  EXPECT_EQ(Level("Level010").starAmount(), 2);
  EXPECT_EQ(GuiManager::coins(), 15);

  // The same attempt finishing twice (last shot and top threshold) books nothing more, and its
  // screen still shows what it paid.
  setter.ShowWin();
  EXPECT_EQ(setter.rewardSC->text(), "15");
  EXPECT_EQ(setter.rewardTickets->text(), "1");
  EXPECT_EQ(shown.size(), 2u);
  EXPECT_EQ(GuiManager::coins(), 15);
  EXPECT_EQ(RouletteManager::tickets(), 1);

  // A later attempt at the won level pays nothing and says so.
  engine::World again;
  HudSetter& later = Start("Level010");
  Seconds(0.1);
  GameManager::SetCurrentScore(950);
  later.ShowWin();
  EXPECT_EQ(later.rewardSC->text(), "0");
  EXPECT_EQ(later.rewardTickets->text(), "0");
  // A line's visibility follows what the level offers, not what this attempt paid: coins show as
  // 0, while hard coins, which the level lacks, stay hidden.
  EXPECT_TRUE(LineShown(later.rewardSC));
  EXPECT_EQ(GuiManager::coins(), 15);
}

// Flushes to the device, counted by the file layer: a first win books the coins, the tickets and the
// stars (three files, one folder flush); the same win again changes no value and writes nothing.
TEST_F(HudSetterTest, BookingAWinTakesAtMostFourFlushesAndARepeatNone) {
  HudSetter& setter = Start("Level010");
  Seconds(0.1);
  GameManager::SetCurrentScore(950);
  // The counter is a running total that already includes the setup, so each check takes a
  // difference.
  std::uint64_t before = engine::Files::flushCount();
  setter.ShowWin();
  const std::uint64_t first = engine::Files::flushCount() - before;
  EXPECT_LE(first, 4u);
  EXPECT_GE(first, 2u) << "the booking must still reach the disk";
  EXPECT_EQ(GuiManager::coins(), 15);
  EXPECT_EQ(RouletteManager::tickets(), 1);
  EXPECT_EQ(Level("Level010").starAmount(), 2);
  before = engine::Files::flushCount();
  setter.ShowWin();
  EXPECT_EQ(engine::Files::flushCount() - before, 0u);
}

TEST_F(HudSetterTest, ALossStoresNothing) {
  HudSetter& setter = Start("Level010");
  Seconds(0.1);
  // 200 is below the first threshold of 500, so no star is lit, yet the targets are still listed.
  GameManager::SetCurrentScore(200);
  setter.ShowLose();
  EXPECT_TRUE(setter.losePanel->activeSelf());
  EXPECT_FALSE(setter.starsLose[0]->isOn());
  EXPECT_TRUE(setter.targetsLose[0]->gameObject().activeSelf());
  EXPECT_EQ(Level("Level010").starAmount(), 0);
  EXPECT_EQ(GuiManager::coins(), 0);
}

TEST_F(HudSetterTest, TheTimeWarningStartsAtTenSecondsLeft) {
  HudSetter& setter = Start("Timed");
  // The levels are read; the warning sprites come from the game's own assets.
  const char* assets = std::getenv("FREEKICK_ASSETS");
  if (!assets) GTEST_SKIP() << "FREEKICK_ASSETS names the game's assets";
  engine::Assets::SetRoot(assets);
  EXPECT_TRUE(setter.timeLabel->activeSelf());
  EXPECT_FALSE(setter.shootsLabel->activeSelf());
  // The label rounds up: 90 - 79.5 leaves 10.5 s, shown as 00:11 and not yet red. One second later
  // 9.5 s are left, shown as 00:10 in red.
  Seconds(79.5);
  EXPECT_EQ(setter.time->text(), "00:11");
  EXPECT_NE(setter.time->color(), engine::Color::Red());
  Seconds(1.0);
  EXPECT_EQ(setter.time->text(), "00:10");
  EXPECT_EQ(setter.time->color(), engine::Color::Red());
  // Start never assigns timeImage, so the HUD must have filled it in itself.
  ASSERT_TRUE(setter.timeImage->sprite());
  EXPECT_EQ(setter.timeImage->sprite()->name, "UIReferences/tiempo-rojo");
}

TEST_F(HudSetterTest, TheShotsWarningStartsAtThreeShotsLeft) {
  HudSetter& setter = Start("Level010");
  Seconds(0.1);
  // Four and three are the two sides of the limit: three shots left already count as a warning.
  GameManager::SetCurrentShoots(4);
  Seconds(0.1);
  EXPECT_EQ(setter.shoots->text(), "4");
  EXPECT_NE(setter.shoots->color(), engine::Color::Red());
  GameManager::SetCurrentShoots(3);
  Seconds(0.1);
  EXPECT_EQ(setter.shoots->color(), engine::Color::Red());
}

TEST_F(HudSetterTest, AnEndlessLevelShowsTheScoreOnly) {
  HudSetter& setter = Start("LevelUnlimited");
  Seconds(0.1);
  EXPECT_FALSE(setter.timeLabel->activeSelf());
  EXPECT_FALSE(setter.shootsLabel->activeSelf());
  EXPECT_FALSE(setter.starsProgress[0]->transform().parent()->gameObject().activeSelf());
  GameManager::SetCurrentScore(40);
  // An endless level ignores the finish: no flag is raised, and 1.5 s, longer than the result
  // delay, brings no screen.
  GameManager::NotifyFinish();
  Seconds(1.5);
  EXPECT_FALSE(HudSetter::finish);
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(setter.score->text(), "40");
}

TEST_F(HudSetterTest, PauseFreezesAndReturnResumes) {
  HudSetter& setter = Start("Level010");
  setter.Pause();
  EXPECT_TRUE(setter.pausePanel->activeSelf());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), HudSetter::kFrozenTimeScale);
  setter.Return();
  EXPECT_FALSE(setter.pausePanel->activeSelf());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

}  // namespace
}  // namespace freekick
