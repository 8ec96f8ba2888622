/*
 * Follows the cycle of a shot through real levels: run-up, swipe, flight, report, next turn or
 * result. The tests step the scene frame by frame, feed swipes and wait in AwaitReport for the
 * goal detector, then read the static state of GameManager, GuiManager and TriggerShot. Delays are
 * pinned by checking shortly before and shortly after the expected moment. Lives and changes to a
 * level's record must be set before Play.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "physics/GoalKeeper.h"
#include "play/PlaySceneFixture.h"
#include "play/TriggerShot.h"

namespace freekick {
namespace {

class ShotCycleTest : public PlaySceneFixture {
 protected:
  engine::Animator& kicker() { return *world->Find("KickerAnchor/Kicker")->GetComponent<engine::Animator>(); }
  int turns = 0;
  // Call it after Play, since it needs the KickerAnchor of the current world, and before the shot
  // whose turn is to be counted.
  void CountTurns() {
    Shoot::EventDidPrepareNewTurn.Add(world->Find("KickerAnchor"), [this] { ++turns; });
  }
  // A shot up and to the right that beats the weakest keepers from the central spots.
  void ShootAtTheCorner() { Swipe({0.5f, 0.1f}, {0.61f, 0.52f}); }
};

TEST_F(ShotCycleTest, TheFirstKickWaitsThreeQuartersOfASecondThenHoldsForTheSwipe) {
  Play("Level000");
  // The checks at 0.6 s and 0.9 s enclose the three quarters of a second; the two frames Play
  // steps itself still leave the first one short of it.
  Seconds(0.6);
  EXPECT_TRUE(kicker().GetCurrentAnimatorStateInfo().IsName("idle"));
  Seconds(0.3);
  EXPECT_TRUE(kicker().GetCurrentAnimatorStateInfo().IsName("Kick"));
  Seconds(1.5);
  EXPECT_FLOAT_EQ(kicker().speed(), 0.0f) << "held at the climax";
}

TEST_F(ShotCycleTest, AShotLeavesTheKickZoneAndTheNextTurnComesOneAndAHalfSecondsAfterItsReport) {
  Play("Level000");
  CountTurns();
  Seconds(2.5);
  ShootAtTheCorner();
  ASSERT_TRUE(AwaitReport());
  EXPECT_TRUE(TriggerShot::ballIsShot);
  EXPECT_FLOAT_EQ(kicker().speed(), 1.0f);
  // One shot leaves 4, and three leave 2 in the win test below, so the level grants five.
  EXPECT_EQ(GameManager::currentShoots(), 4);
  // 84 frames fall short of the 90 that make 1.5 s, and the further 12 pass them.
  Seconds(1.4);
  EXPECT_EQ(turns, 0);
  Seconds(0.2);
  EXPECT_EQ(turns, 1);
  EXPECT_FALSE(TriggerShot::ballIsShot);
  Frames(2);
  EXPECT_TRUE(kicker().GetCurrentAnimatorStateInfo().IsName("Kick")) << "later turns kick at once";
}

TEST_F(ShotCycleTest, ASwipeDuringTheRunUpLeavesAtTheKicksClimaxAndASecondOneOnlyBends) {
  Play("Level000");
  bool heldAtLaunch = false;
  int launches = 0;
  auto sub = Shoot::EventShoot.Add([&] {
    ++launches;
    // Recorded at the moment of launch, because by the time of the report the animator is running
    // again.
    heldAtLaunch = kicker().speed() == 0.0f && kicker().GetCurrentAnimatorStateInfo().IsName("Kick");
  });
  // Earlier than the kick at three quarters of a second, so both swipes arrive before the ball can
  // leave.
  Seconds(0.3);
  ShootAtTheCorner();
  Swipe({0.3f, 0.4f}, {0.7f, 0.45f});
  Seconds(0.5);
  EXPECT_FALSE(Shoot::share->_isShoot) << "the kicker is still running up";
  ASSERT_TRUE(AwaitReport());
  // The handler refers to locals of this test, so it must not outlive them.
  Shoot::EventShoot.Remove(sub);
  EXPECT_EQ(launches, 1);
  EXPECT_TRUE(heldAtLaunch) << "the ball left with the foot at it";
}

TEST_F(ShotCycleTest, NoTurnFollowsTheLastShotAndTheResultShows) {
  // Edited before Play so that the scene starts with a single shot.
  LevelManager::Find("Level000")->shoots = 1;
  Play("Level000");
  CountTurns();
  Seconds(2.5);
  Swipe({0.5f, 0.2f}, {0.0f, 0.4f});  // wide
  ASSERT_TRUE(AwaitReport());
  EXPECT_FALSE(reports.back().first);
  EXPECT_TRUE(HudSetter::finish);
  // Twice the usual delay of 1.5 s, long enough for a turn that should not come to show itself.
  Seconds(3);
  EXPECT_EQ(turns, 0);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_FALSE(results[0].first);
}

TEST_F(ShotCycleTest, ThreeShotsUnderTheBarWinTheFirstLevelAtOnceAndTheScreenRevealsItsStars) {
  Play("Level000");
  for (const engine::Vector2 to : {engine::Vector2{0.61f, 0.52f}, {0.39f, 0.52f}, {0.61f, 0.52f}}) {
    // Covers the 1.5 s until the next turn as well as the run-up that follows.
    Seconds(2.5);
    Swipe({0.5f, 0.1f}, to);
    ASSERT_TRUE(AwaitReport());
  }
  EXPECT_EQ(GameManager::currentScore(), 360);
  // Two shots are still left, so the win comes from the score and not from running out.
  EXPECT_EQ(GameManager::currentShoots(), 2);
  Seconds(1.3);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0], (std::pair<bool, int>{true, 3}));
  EXPECT_EQ(LevelManager::Find("Level000")->starAmount(), 3);
  EXPECT_EQ(GuiManager::coins(), 20);
  EXPECT_TRUE(LevelManager::Find("Level001")->unlock());
  // The screen freezes the game; its stars come in on real time with the good sound.
  auto* good = world->Find("HudCanvas/StarGood")->GetComponent<engine::AudioSource>();
  EXPECT_FALSE(good->isPlaying());
  Seconds(0.5);
  EXPECT_TRUE(good->isPlaying());
}

TEST_F(ShotCycleTest, AnEndlessLevelGoesOnWithoutResultOrLife) {
  // Set before Play, since starting a level is what takes a life.
  GuiManager::SetLives(3);
  Play("LevelUnlimited");
  EXPECT_EQ(GuiManager::lives(), 3);
  CountTurns();
  for (int shot = 0; shot < 3; ++shot) {
    Seconds(2.5);
    Swipe({0.5f, 0.2f}, {0.0f, 0.4f});
    ASSERT_TRUE(AwaitReport()) << shot;
    // Just past the 1.5 s delay, so the turn after each miss is counted before the next round, and
    // three shots give three turns.
    Seconds(1.6);
  }
  EXPECT_EQ(turns, 3);
  EXPECT_TRUE(results.empty());
}

TEST_F(ShotCycleTest, EveryAttemptCostsALifeExceptEndlessOnesAndDuringUnlimitedLives) {
  struct Case {
    const char* level;
    bool fullLives24;
    int livesAfter;
  };
  // From 10 lives a normal attempt leaves 9; the endless level and the saved flag each leave all
  // 10.
  const Case cases[] = {{"Level000", false, 9}, {"LevelUnlimited", false, 10}, {"Level000", true, 10}};
  for (const Case& c : cases) {
    GuiManager::SetLives(10);
    SerializationManager::SaveFile("fullLives24", c.fullLives24);
    Play(c.level);
    EXPECT_EQ(GuiManager::lives(), c.livesAfter) << c.level << " " << c.fullLives24;
  }
  GuiManager::SetLives(0);
  SerializationManager::SaveFile("fullLives24", false);
  Play("Level000");
  EXPECT_EQ(GuiManager::lives(), 0) << "clamped at 0";
}

TEST_F(ShotCycleTest, TheDistanceLabelShowsWholeMetresToTheKeepersLine) {
  Play("Level000");
  auto* label = world->Find("HudCanvas/Distance")->GetComponent<engine::Text>();
  const float keeperZ = GoalKeeper::share->_goalKeeperZ;
  struct Case {
    float depth;
    const char* text;
  };
  // Halves go to the even number: 20.5 reads 20m, but 21.5 reads 22m and 13.5 reads 14m.
  for (const Case& c : {Case{20.5f, "20m"}, Case{21.5f, "22m"}, Case{11.0f, "11m"}, Case{13.5f, "14m"}}) {
    // The same depth reads the same wherever the spot lies across the pitch.
    for (const float x : {0.0f, -7.3f, -3.1f, 2.9f, 5.7f, 9.4f}) {
      // No frame is stepped before the label is read, so reset must update it at once. Only depth
      // may count: at 11 m deep and 9.4 m across, the straight line would be about 14.5 m and not
      // read 11m.
      Shoot::share->reset(x, keeperZ - c.depth);
      EXPECT_EQ(label->text(), c.text) << c.depth << " at " << x;
    }
  }
}

}  // namespace
}  // namespace freekick
