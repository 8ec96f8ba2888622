/*
 * Checks that fixed steps and named delayed calls follow game time, which is real time scaled and
 * capped per frame. Counter registers its operations by name in Awake, Invoke looks the name up,
 * and the counts show how often it ran. Several tests step frames to just before and just after a
 * due time.
 */
#include "engine/TestWorld.h"

using testing_support::Probe;
using testing_support::TestWorld;

namespace {
class Counter : public engine::Behaviour {
 public:
  void Awake() override {
    // Invoke finds operations by this name; an unregistered one is logged.
    RegisterOperation("Kick", &Counter::Kick);
    RegisterOperation("Tick", &Counter::Tick);
  }
  void Kick() {
    ++kicks;
    kickedAt = engine::Time::timeAsDouble();
  }
  void Tick() { ++ticks; }
  int kicks = 0, ticks = 0;
  double kickedAt = -1;
};
}  // namespace

class TimingTest : public TestWorld {};

TEST_F(TimingTest, FixedStepsFollowGameTimeWithTheFrameCap) {
  Probe& p = Make("p").AddComponent<Probe>(log, "p");
  Frames(1);  // starts the probe
  const int before = p.fixedUpdates;
  Frames(60);  // one real second at scale 1: 125 steps of 0.008 s in all since time 0
  // The first frame gives 2 steps (0.0167 / 0.008) and 61 frames give 127 in all, which leaves
  // 125.
  EXPECT_EQ(p.fixedUpdates - before, 125);

  const int beforeLong = p.fixedUpdates;
  Frames(1, 0.5);  // a long frame counts only 0.2 s
  EXPECT_EQ(p.fixedUpdates - beforeLong, 25);
  EXPECT_NEAR(world.clock().time, 61.0 / 60 + 0.2, 1e-9);

  engine::Time::SetTimeScale(0.5f);
  const int beforeSlow = p.fixedUpdates;
  Frames(60);
  EXPECT_NEAR(p.fixedUpdates - beforeSlow, 62, 1) << "half the steps at half speed";
}

TEST_F(TimingTest, InvokeRunsAfterGameTimeAndCancelInvokeStopsIt) {
  Counter& c = Make("c").AddComponent<Counter>();
  c.Invoke("Kick", 0.75f);
  EXPECT_TRUE(c.IsInvoking("Kick"));
  // 44 frames are 0.733 s and 46 are 0.767 s, either side of 0.75 without relying on frame 45.
  Frames(44);
  EXPECT_EQ(c.kicks, 0);
  Frames(2);
  EXPECT_EQ(c.kicks, 1);
  EXPECT_GE(c.kickedAt, 0.75 - 1e-9);

  c.Invoke("Kick", 0.5f);
  c.InvokeRepeating("Tick", 0.1f, 0.1f);
  c.CancelInvoke("Kick");
  Frames(60);
  EXPECT_EQ(c.kicks, 1);
  EXPECT_NEAR(c.ticks, 10, 1);
  // With no name it cancels everything the behaviour has pending, here the repeating Tick.
  c.CancelInvoke();
  const int ticks = c.ticks;
  Frames(30);
  EXPECT_EQ(c.ticks, ticks);
  EXPECT_FALSE(c.IsInvoking());
}

TEST_F(TimingTest, InvokeStretchesUnderTimeScaleAndUnknownOperationIsLogged) {
  Counter& c = Make("c").AddComponent<Counter>();
  engine::Time::SetTimeScale(0.5f);
  c.Invoke("Kick", 0.5f);
  RealSeconds(0.98);
  EXPECT_EQ(c.kicks, 0);
  RealSeconds(0.04);
  EXPECT_EQ(c.kicks, 1);

  engine::LogCapture capture;
  c.Invoke("Nope", 0.1f);
  EXPECT_TRUE(capture.Contains("no operation \"Nope\""));
}

TEST_F(TimingTest, InvokeOfADestroyedBehaviourIsDropped) {
  Counter& c = Make("c").AddComponent<Counter>();
  c.Invoke("Kick", 0.1f);
  world.DestroyImmediate(&c.gameObject());
  Frames(20);  // would call into freed memory if kept
  EXPECT_EQ(world.timers().size(), 0u);
}

TEST(ClockTest, TimeReadsTheFixedClockInsideFixedSteps) {
  engine::Clock clock;
  clock.BeginFrame(0.05);
  int steps = 0;
  while (clock.NextFixedStep()) ++steps;
  // Six steps use 0.048 s; the 0.002 s left is less than a step.
  EXPECT_EQ(steps, 6);  // 0.048 of 0.05
  EXPECT_NEAR(clock.fixedTime, 0.048, 1e-12);
}
