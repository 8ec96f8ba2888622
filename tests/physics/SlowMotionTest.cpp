/*
 * Checks which launches are slowed and how long the slow motion lasts. EventShoot is raised by
 * hand and a bare transform stands in for the ball, so no real shot is needed. The game's time
 * scale is shared, so the tests read it directly and expect it back at 1 when the slowing ends.
 */
#include "PhysicsFixture.h"
#include "physics/Shoot.h"
#include "physics/SlowMotion.h"

namespace freekick {
namespace {

class SlowMotionTest : public testing_support::PhysicsFixture {
 protected:
  // Wires the component by hand and runs one frame before a test raises the launch event.
  SlowMotionTest() {
    slow = &Make("SlowMotion").AddComponent<SlowMotion>();
    ball = &Make("Ball").transform();
    slow->_ball = ball;
    slow->_slowMotionRange = 7.0f;
    slow->_slowMotionTimeScale = 0.3f;
    slow->_slowMotionTime = 0.9f;
    slow->_slowMotionAfterCount = 3;
    Frames(1);
  }

  SlowMotion* slow = nullptr;
  engine::Transform* ball = nullptr;
};

TEST_F(SlowMotionTest, WhichLaunchesAreSlowed) {
  struct Case {
    const char* mode;
    int afterCount;
    std::vector<int> slowed;  // 1-based launch numbers among the first nine
  };
  const Case cases[] = {
      {"Sometimes", 3, {3, 6, 9}},
      {"Sometimes", 4, {4, 8}},
      {"Always", 3, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {"Never", 3, {}},
      {"Sometimes", 0, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
  };
  for (const Case& c : cases) {
    slow->_mode = c.mode;
    slow->_slowMotionAfterCount = c.afterCount;
    // The count starts afresh, so launch 1 is the first of each case. With an after count of 4,
    // launches 4 and 8 are slowed; with 0, every launch is.
    slow->_count = 0;
    std::vector<int> slowed;
    for (int launch = 1; launch <= 9; ++launch) {
      Shoot::EventShoot.Raise();
      if (slow->_slowMotion) slowed.push_back(launch);
    }
    EXPECT_EQ(slowed, c.slowed) << c.mode << " " << c.afterCount;
  }
}

TEST_F(SlowMotionTest, StartsInRangeAndNeverOutlastsItsRealTime) {
  for (const float scale : {0.5f, 0.3f, 0.1f}) {
    slow->reset();
    slow->_slowMotionTimeScale = scale;
    slow->_mode = "Always";
    ball->SetPosition({0, 1, -20});
    Shoot::EventShoot.Raise();
    // At 20 m the ball is outside the 7 m range, so the launch alone must not slow time.
    Frames(30);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "out of range: full speed";

    ball->SetPosition({0, 1, -5});
    double slowSeconds = 0;
    for (int frame = 0; frame < 600; ++frame) {
      // Steps of real time are added up one by one, because game time itself runs slower here.
      world.Step(kFrame);
      if (world.clock().timeScale < 1.0) slowSeconds += kFrame;
    }
    // One slowed physics step is the finest grain the control has.
    const double step = engine::Time::fixedDeltaTime() / scale;
    EXPECT_GT(slowSeconds, slow->_slowMotionTime - step - kFrame) << scale;
    EXPECT_LE(slowSeconds, slow->_slowMotionTime + step + kFrame) << scale;
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  }
}

TEST_F(SlowMotionTest, ResetEndsItAndPauseKeepsTheScale) {
  slow->_mode = "Always";
  ball->SetPosition({0, 1, -3});
  Shoot::EventShoot.Raise();
  Frames(3);
  ASSERT_LT(engine::Time::timeScale(), 1.0f);
  slow->pause();
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  Frames(5);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "a paused control leaves time stopped";
  slow->unPause();
  // Unpausing returns to the slowed 0.3, not to full speed, since the slow motion was still
  // running.
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.3f);
  slow->reset();
  Frames(10);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FALSE(slow->_slowMotionActive);
}

}  // namespace
}  // namespace freekick
