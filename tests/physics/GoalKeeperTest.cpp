/*
 * Drives the goalkeeper through whole play-scene turns: a test places the ball on a spot, throws
 * it, steps frames and reads the keeper's fields, animator state and events. The keeper, its
 * sideways flight and its level table are reached through their `share` instances, so a level set
 * by one step still holds in the next. Tests that throw at a given level write it to `turns`
 * before they call Place. The reach and level tests skip the throw and call setLevel and
 * ComputeFlight directly.
 */
#include "GamePlayFixture.h"
#include "engine/anim/Animator.h"
#include "physics/GoalKeeper.h"
#include "physics/GoalKeeperHorizontalFly.h"
#include "physics/GoalKeeperLevel.h"

namespace freekick {
namespace {

using engine::Vector3;
using GoalKeeperTest = testing_support::GamePlayFixture;

float AngleBetween(Vector3 a, Vector3 b) {
  return engine::Vec3Angle(a, b);
}

TEST_F(GoalKeeperTest, StandsOnTheBisectorAtItsDepth) {
  const Vector3 left = GoalKeeper::share->_poleLeft->position();
  const Vector3 right = GoalKeeper::share->_poleRight->position();
  for (const engine::Vector2 spot : {engine::Vector2{0, -20}, {-8, -18}, {11, -9}, {5, -23}}) {
    Place(spot.x, spot.y);
    const Vector3 keeper = GoalKeeper::share->transform().position();
    // The spot is taken at ground height and the posts are flattened to y 0 below, so the two
    // angles are compared in the ground plane. Equal angles to both posts mean the keeper stands
    // on the bisector.
    const Vector3 b{spot.x, 0, spot.y};
    EXPECT_NEAR(keeper.z, -0.5f, 1e-4f);
    EXPECT_NEAR(keeper.y, 0.0f, 1e-4f);
    EXPECT_NEAR(AngleBetween(Vector3(left.x, 0, left.z) - b, keeper - b),
                AngleBetween(Vector3(right.x, 0, right.z) - b, keeper - b), 0.01f)
        << spot.x << "," << spot.y;
    if (spot.x == 0) {
      EXPECT_NEAR(keeper.x, 0.0f, 1e-5f);
    }
  }
}

TEST_F(GoalKeeperTest, DivesOnceTheBallIsWithinItsJumpWindow) {
  struct Case {
    int level;
    float window;  // the clone's dive of 0.5 s times the level's delay factor
  };
  for (const Case c : {Case{0, 0.15f}, Case{1, 0.35f}, Case{2, 0.5f}, Case{9, 0.5f}}) {
    turns->keeperLevel = c.level;
    Place(-4, -20);
    GoalKeeper& keeper = *GoalKeeper::share;
    // The sideways speed of 5.2 m/s brings the ball from x -4 to the middle of the goal over the
    // 20 m run. That takes about 0.77 s, longer than the widest window of 0.5 s, so at every level
    // the keeper has to wait before diving.
    Launch({4.0f / 20.0f * 26.0f, 4.0f, 26.0f});
    // Stays at -1 when no dive happens, which the GE check below then catches.
    float leftWhenDived = -1;
    for (int frame = 0; frame < 120 && leftWhenDived < 0; ++frame) {
      Frames(1);
      if (keeper._isJumped) leftWhenDived = keeper._timeLeftForBallToReachEndPoint;
    }
    EXPECT_FLOAT_EQ(keeper._jumpDuration, c.window) << c.level;
    EXPECT_GE(leftWhenDived, 0.0f) << c.level;
    EXPECT_LE(leftWhenDived, c.window) << c.level;
    // It does not wait past the first physics step inside the window.
    EXPECT_GT(leftWhenDived, c.window - 2.0f * 0.008f) << c.level;
    EXPECT_TRUE(keeper._animator->GetCurrentAnimatorStateInfo().IsName("save") ||
                keeper._animator->GetCurrentAnimatorStateInfo().IsName("save center"));
    // The shot is played out to its report before the next level places the ball again.
    AwaitReport();
  }
}

TEST_F(GoalKeeperTest, ABallGoingAwayNeverStartsADive) {
  Place(0, -16);
  // The goal is at z 0, so a negative z speed from z -16 carries the ball away from it.
  Launch({0, 2, -10});
  Frames(90);
  EXPECT_FALSE(GoalKeeper::share->_isJumped);
  EXPECT_TRUE(GoalKeeper::share->_animator->GetCurrentAnimatorStateInfo().IsName("idle"));
}

TEST_F(GoalKeeperTest, ExtraFlightCoversOnlyWhatTheDiveCannotReach) {
  // Plain reach 1.5 m; level 0 adds 0.5 m.
  GoalKeeperLevel::share->setLevel(0);
  GoalKeeperHorizontalFly& fly = *GoalKeeperHorizontalFly::share;
  GoalKeeper& keeper = *GoalKeeper::share;
  struct Case {
    float side;
    float deltaX;
  };
  // Level 0 reaches 2 m at most. A ball 1 m aside gives 1 - 1.5 = -0.5, so the flight is
  // shortened; one 3 m aside would need 1.5 but is held to 0.5, and 6 m gives the same 0.5.
  for (const Case c : {Case{1, -0.5f}, Case{3, 0.5f}, Case{-3, 0.5f}, Case{6, 0.5f}}) {
    keeper.transform().SetPosition({0, 0, -0.5f});
    keeper._ballTarget->SetPosition({c.side, 1, 0});
    // ComputeFlight takes the side from this field: 1 for a ball at positive x, 0 for the other
    // side.
    keeper._direction = c.side > 0 ? 1.0f : 0.0f;
    fly.ComputeFlight();
    EXPECT_NEAR(fly.deltaX, c.deltaX, 1e-5f) << c.side;
    EXPECT_NEAR(fly.endX - fly.beginX, c.deltaX * (c.side > 0 ? 1.0f : -1.0f), 1e-5f) << c.side;
  }
}

TEST_F(GoalKeeperTest, LevelsSetReachAndTimingAndRefuseTheFourteenth) {
  GoalKeeperLevel& levels = *GoalKeeperLevel::share;
  float quarter = -1;
  // The event carries a quarter of the fly distance, 0.125 for level 0. The handler writes to a
  // local, so it is removed before the test returns.
  auto sub = GoalKeeperHorizontalFly::EventChangeFlyDistance.Add([&](float d) { quarter = d; });
  struct Case {
    int level;
    float fly;
    float delay;
  };
  // Neither column simply grows with the level: the reach drops from 2.1 to 1.1 at level 13, and
  // the delay factor is already 1.0 by level 12.
  for (const Case c :
       {Case{0, 0.5f, 0.3f}, Case{1, 0.9f, 0.7f}, Case{12, 2.1f, 1.0f}, Case{13, 1.1f, 1.0f}}) {
    levels.setLevel(c.level);
    EXPECT_EQ(levels._level, c.level);
    EXPECT_FLOAT_EQ(GoalKeeperHorizontalFly::share->_deltaDistance, c.fly);
    EXPECT_FLOAT_EQ(quarter, c.fly / 4.0f);
    EXPECT_FLOAT_EQ(GoalKeeper::share->_delayFactor, c.delay);
  }
  GoalKeeperHorizontalFly::EventChangeFlyDistance.Remove(sub);
  EXPECT_EQ(levels.getMaxLevel(), 13);

  // A known level goes in first, so a refused call can be seen to leave both the level and its 1.4
  // m reach as they were.
  levels.setLevel(5);
  for (const int bad : {14, 20}) {
    // A fresh capture for each value keeps the first warning from satisfying the second check.
    engine::LogCapture log;
    levels.setLevel(bad);
    EXPECT_TRUE(log.Contains("Level " + std::to_string(bad) + " excceed tha max level : 14",
                             engine::LogLevel::Warning));
    EXPECT_EQ(levels._level, 5);
    EXPECT_FLOAT_EQ(GoalKeeperHorizontalFly::share->_deltaDistance, 1.4f);
  }
}

TEST_F(GoalKeeperTest, ABallIntoTheKeeperIsReportedAsAHitAndCaught) {
  turns->keeperLevel = 5;
  Place(0, -12);
  int hits = 0;
  auto sub = GoalKeeper::EventBallHitGK.Add([&] { ++hits; });
  Launch({0, 4.5f, 20.0f});  // chest high when it reaches him
  bool caught = false;
  while (hits == 0 && reports.empty() && world.clock().realtime < 5) Step();
  // The catch state is polled after every step for up to 30 frames, since it may begin some time
  // after the hit and be over before the report.
  for (int i = 0; i < 30 && !caught; ++i) {
    Step();
    caught = GoalKeeper::share->_animator->GetCurrentAnimatorStateInfo().IsName("catch");
  }
  EXPECT_TRUE(caught) << "the gloves close on the ball";
  AwaitReport();
  GoalKeeper::EventBallHitGK.Remove(sub);
  EXPECT_GE(hits, 1);
  // The touch mark is back at 0 once the shot has been reported.
  EXPECT_EQ(GoalKeeper::share->_isTouchedTheBall, 0);
  ASSERT_FALSE(reports.empty());
  EXPECT_FALSE(reports.back().first) << "saved";
}

}  // namespace
}  // namespace freekick
