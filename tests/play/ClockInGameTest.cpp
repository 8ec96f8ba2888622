/*
 * Runs a countdown clock in a stepped world and checks when it announces its end, how a restart
 * counts and how the time left is written. The clock follows scaled game time, and raises its
 * finish event once per run.
 */
#include <gtest/gtest.h>

#include "engine/TestWorld.h"
#include "play/ClockInGame.h"

namespace freekick {
namespace {

class ClockInGameTest : public testing_support::TestWorld {
 protected:
  ClockInGame& MakeClock(int secs) {
    engine::World::BuildScope scope(world);
    auto& clock = Make("Clock").AddComponent<ClockInGame>();
    clock.secs = secs;
    return clock;
  }
};

TEST_F(ClockInGameTest, ThirtySecondsRunOutOnTheFirstFrameAfterThirtyAndAHalf) {
  ClockInGame& clock = MakeClock(30);
  int raised = 0;
  auto finished = clock.OnFinishWait.Add([&] { ++raised; });
  // Frames of 1/8 s land exactly on 30.5 s: elapsed rounds (halves to even) to 30, not past the length.
  const double step = 0.125;
  while (world.clock().time < 30.5) world.Step(step);  // the last of these updates sees 30.5
  EXPECT_DOUBLE_EQ(world.clock().time, 30.5);
  EXPECT_EQ(raised, 0);
  EXPECT_EQ(clock.timeLeft.count(), 0);
  world.Step(step);  // 30.625 rounds to 31 > 30
  EXPECT_EQ(raised, 1);
  EXPECT_TRUE(clock.notified);
  // Five more seconds past the end must not raise the event again.
  for (int i = 0; i < 40; ++i) world.Step(step);
  EXPECT_EQ(raised, 1);
}

TEST_F(ClockInGameTest, RestartCountsAgainFromNow) {
  ClockInGame& clock = MakeClock(5);
  int raised = 0;
  auto finished = clock.OnFinishWait.Add([&] { ++raised; });
  RealSeconds(6.0);
  EXPECT_EQ(raised, 1);
  // The new length replaces the 5 s given at the start; RestartTime then counts from the present
  // moment.
  clock.totalTime = std::chrono::seconds(10);
  clock.RestartTime();
  EXPECT_FALSE(clock.notified);
  RealSeconds(3.0);
  // 10 - 3 = 7, although the world has already run for 9 s.
  EXPECT_EQ(clock.timeLeft.count(), 7);
  EXPECT_EQ(clock.GetCurrentTime(), "00:07");
  RealSeconds(8.0);
  EXPECT_EQ(raised, 2);
}

TEST_F(ClockInGameTest, CurrentTimeShowsMinutesAndSecondsOnly) {
  ClockInGame& clock = MakeClock(0);
  // 3675 s is 1 h 1 min 15 s: the hour is dropped and 01:15 remains.
  const std::pair<int, const char*> cases[] = {
      {75, "01:15"}, {9, "00:09"}, {0, "00:00"}, {600, "10:00"}, {3675, "01:15"}};
  for (const auto& [left, text] : cases) {
    clock.timeLeft = std::chrono::seconds(left);
    EXPECT_EQ(clock.GetCurrentTime(), text) << left;
  }
}

TEST_F(ClockInGameTest, ANearlyFrozenClockAllButStops) {
  ClockInGame& clock = MakeClock(60);
  Frames(60);
  // At this scale 120 real seconds add only 0.0012 s of game time, too little to change the
  // rounded second.
  engine::Time::SetTimeScale(0.00001f);
  RealSeconds(120.0);
  Frames(1);
  EXPECT_EQ(clock.timeLeft.count(), 59);
}

}  // namespace
}  // namespace freekick
