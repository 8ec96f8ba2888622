#include "GamePlayFixture.h"
#include "engine/anim/AnimationSystem.h"
#include "physics/GoalDetermine.h"

namespace freekick {
namespace {

using engine::Vector2;
using engine::Vector3;

class GoalDetermineTest : public testing_support::GamePlayFixture {
 protected:
  GoalDetermineTest() { HideKeeper(); }

  // Throws the ball from its spot to cross the goal plane at `target` after `seconds`.
  void ThrowAt(const Vector3& target, float seconds) {
    const Vector3 from = ballPosition();
    const float g = 9.81f;
    Launch({(target.x - from.x) / seconds, (target.y - from.y + 0.5f * g * seconds * seconds) / seconds,
            (target.z - from.z) / seconds});
  }
  // Real seconds from now until the next report.
  double SecondsToReport() {
    const double start = world.clock().realtime;
    return AwaitReport() ? world.clock().realtime - start : -1.0;
  }
};

TEST_F(GoalDetermineTest, ASwipeAtTheCentreScoresNormalOnce) {
  Place(0, -16);
  Swipe({0.5f, 0.15f}, {0.5f, 0.45f});
  const auto report = AwaitReport();
  ASSERT_TRUE(report);
  EXPECT_TRUE(report->first);
  EXPECT_EQ(report->second, Area::Normal);
  Frames(60);
  EXPECT_EQ(reports.size(), 1u) << "one report per shot, whatever the ball does in the net";
}

TEST_F(GoalDetermineTest, AreasByWhereTheBallCrosses) {
  struct Case {
    Vector3 target;
    bool goal;
    Area area;
  };
  const Case cases[] = {
      {{0, 1.0f, 0.3f}, true, Area::Normal},
      {{0, 2.15f, 0.3f}, true, Area::Top},
      {{-3.2f, 0.8f, 0.3f}, true, Area::Left},
      {{3.2f, 0.8f, 0.3f}, true, Area::Right},
      {{-3.2f, 2.1f, 0.3f}, true, Area::CornerLeft},
      {{3.2f, 2.1f, 0.3f}, true, Area::CornerRight},
      // In the top strip and in the corner box at once: the top strip is tested first.
      {{-2.75f, 2.15f, 0.3f}, true, Area::Top},
  };
  for (const Case& c : cases) {
    Place(0, -8);
    ThrowAt(c.target, 0.4f);
    const auto report = AwaitReport();
    ASSERT_TRUE(report) << c.target.x << "," << c.target.y;
    EXPECT_EQ(report->first, c.goal) << c.target.x << "," << c.target.y;
    EXPECT_EQ(report->second, c.area) << c.target.x << "," << c.target.y;
  }
}

TEST_F(GoalDetermineTest, ASwipeAtTheTopCornersScoresThem) {
  struct Case {
    Vector2 from, to;
    Area area;
  };
  const Case cases[] = {
      {{0.5f, 0.1f}, {0.5f, 0.52f}, Area::Top},
      {{0.5f, 0.1f}, {0.39f, 0.52f}, Area::CornerLeft},
      {{0.5f, 0.1f}, {0.61f, 0.52f}, Area::CornerRight},
  };
  for (const Case& c : cases) {
    Place(0, -16);
    Swipe(c.from, c.to);
    const auto report = AwaitReport();
    ASSERT_TRUE(report);
    EXPECT_TRUE(report->first) << AreaName(c.area);
    EXPECT_EQ(report->second, c.area) << AreaName(c.area);
  }
}

TEST_F(GoalDetermineTest, AGoalOffThePostCountsAsTheCorner) {
  Place(0, -8);
  // Grazing the inside of the right post on the way in, low in the side strip.
  ThrowAt({3.60f, 0.6f, 0.0f}, 0.35f);
  const auto report = AwaitReport();
  ASSERT_TRUE(report);
  EXPECT_EQ(GoalDetermine::share->_poleArea, Area::CornerRight) << "the post it struck";
  EXPECT_TRUE(report->first);
  EXPECT_EQ(report->second, Area::CornerLeft) << "whichever post was struck";
}

TEST_F(GoalDetermineTest, PoleContactsOutsideAShotChangeNothing) {
  GoalDetermine& detector = *GoalDetermine::share;
  detector.hitPole(Area::Top, {0, 2.4f, 0});
  EXPECT_EQ(detector._poleArea, Area::None) << "before the launch";
  Place(0, -8);
  ThrowAt({0, 1.0f, 0.3f}, 0.4f);
  ASSERT_TRUE(AwaitReport());
  detector.hitPole(Area::Top, {0, 2.4f, 0});
  EXPECT_EQ(reports.back().second, Area::Normal);
  Frames(30);
  EXPECT_EQ(reports.size(), 1u);
}

TEST_F(GoalDetermineTest, MissesAreReportedJustOverASecondLater) {
  // Rolling to a stop in front of the goal line.
  Place(0, -14);
  Launch({0, 0, 3.0f});
  double slowAt = -1;
  const size_t before = reports.size();
  for (int i = 0; i < 900 && reports.size() == before; ++i) {
    Frames(1);
    if (slowAt < 0 && glm::length(ball().velocity()) < 0.3f) slowAt = world.clock().realtime;
  }
  ASSERT_EQ(reports.size(), before + 1);
  EXPECT_FALSE(reports.back().first);
  EXPECT_EQ(reports.back().second, Area::None);
  EXPECT_LT(ballPosition().z, 0.0f);
  ASSERT_GT(slowAt, 0.0);
  // The timers add frame times; the report comes on the frame the sum passes one second.
  EXPECT_GE(world.clock().realtime - slowAt, 1.0 - kFrame)
      << "it waits a second once the ball has all but stopped";

  // Wide of the post: past the line, outside the mouth.
  Place(0, -10);
  ThrowAt({6.0f, 1.0f, 0.0f}, 0.5f);
  double crossedAt = -1;
  const size_t wide = reports.size();
  for (int i = 0; i < 600 && reports.size() == wide; ++i) {
    Frames(1);
    if (crossedAt < 0 && ballPosition().z >= 0.0f) crossedAt = world.clock().realtime;
  }
  ASSERT_EQ(reports.size(), wide + 1);
  EXPECT_FALSE(reports.back().first);
  EXPECT_NEAR(world.clock().realtime - crossedAt, 1.0, 1.5 * kFrame);
}

TEST_F(GoalDetermineTest, ASlowBallIsTimedOnlyWhenItDriftsWide) {
  struct Case {
    float x;
    engine::Vector3 velocity;
    bool reportedWithinASecondAndABit;
  };
  // Under 2 m/s: more than 4 m out and drifting outward is over; within 4 m it is still in play.
  const Case cases[] = {
      {6.0f, {0.8f, 0, 1.0f}, true}, {-6.0f, {-0.8f, 0, 1.0f}, true}, {2.0f, {0.3f, 0, 1.0f}, false}};
  for (const Case& c : cases) {
    Place(c.x, -6);
    const size_t before = reports.size();
    Launch(c.velocity);
    Frames(66);
    EXPECT_EQ(reports.size() > before, c.reportedWithinASecondAndABit) << c.x;
    AwaitReport(20);
  }
}

TEST_F(GoalDetermineTest, DisarmingSuppressesTheReport) {
  Place(0, -8);
  ThrowAt({0, 1.0f, 0.3f}, 0.4f);
  Frames(2);
  GoalDetermine::share->_goalCheck = false;
  EXPECT_FALSE(AwaitReport(3.0));
}

// Leaving the level while the goal's flashes still fade: every tween goes with the objects it
// touches instead of calling into them after the unload (ASan showed the fade's completion
// reading a destroyed overlay).
TEST_F(GoalDetermineTest, LeavingMidCelebrationStopsEveryTweenOfTheScene) {
  Place(0, -16);
  Swipe({0.5f, 0.15f}, {0.5f, 0.45f});
  ASSERT_TRUE(AwaitReport());
  auto& animation = world.System<engine::AnimationSystem>();
  ASSERT_GT(animation.tweenCount(), 0u) << "the flashes are fading";
  for (engine::GameObject* root : world.rootObjects()) world.DestroyImmediate(root);
  Frames(3);
  EXPECT_EQ(animation.tweenCount(), 0u);
}

}  // namespace
}  // namespace freekick
