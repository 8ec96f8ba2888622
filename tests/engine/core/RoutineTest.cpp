/*
 * Checks when a suspended coroutine resumes and what ends it early. A Waiter starts a Routine,
 * which runs at once up to its first co_await; after that Frames or RealSeconds moves the world
 * on, and the Routine leaves its progress in the waiter's fields or in a log for the test to read.
 * Waits in game time stretch with the time scale, which is set before the routine starts.
 */
#include "engine/TestWorld.h"

using engine::Routine;
using testing_support::TestWorld;

namespace {

class Waiter : public engine::Behaviour {
 public:
  Routine WaitGame(double seconds) {
    co_await engine::WaitForSeconds(seconds);
    doneAtReal = engine::Time::realtimeAsDouble();
  }
  Routine Steps(std::vector<std::string>& log) {
    log.push_back("begin");
    co_await engine::NextFrame();
    log.push_back("frame");
    co_await engine::WaitForFixedUpdate();
    log.push_back("fixed");
    co_await engine::WaitForEndOfFrame();
    log.push_back("end-of-frame");
    co_await Child(log);
    log.push_back("after-child");
    co_await engine::WaitUntil([this] { return flag; });
    log.push_back("condition");
  }
  Routine Child(std::vector<std::string>& log) {
    log.push_back("child");
    co_await engine::NextFrame();
    log.push_back("child-done");
  }
  Routine Forever() {
    for (;;) {
      ++ticks;
      co_await engine::NextFrame();
    }
  }
  // The tests read a negative value as still waiting.
  double doneAtReal = -1;
  bool flag = false;
  int ticks = 0;
};

}  // namespace

class RoutineTest : public TestWorld {
 protected:
  Waiter& waiter = Make("waiter").AddComponent<Waiter>();
};

TEST_F(RoutineTest, HalfSecondAtHalfTimeScaleEndsAfterOneRealSecond) {
  engine::Time::SetTimeScale(0.5f);
  waiter.StartCoroutine(waiter.WaitGame(0.5));
  // 0.5 game seconds at scale 0.5 take 1 real second: 0.98 s gives 0.49 and 1.02 s gives 0.51.
  RealSeconds(0.98);
  EXPECT_LT(waiter.doneAtReal, 0);
  RealSeconds(0.04);
  EXPECT_NEAR(waiter.doneAtReal, 1.0, 1.0 / 60 + 1e-6);
}

TEST_F(RoutineTest, WaitAtNearZeroTimeScaleStillEnds) {
  engine::Time::SetTimeScale(0.00001f);
  waiter.StartCoroutine(waiter.WaitGame(0.00001));  // one real second of frames at this scale
  RealSeconds(0.9);
  EXPECT_LT(waiter.doneAtReal, 0);
  RealSeconds(0.2);
  EXPECT_GT(waiter.doneAtReal, 0);
}

TEST_F(RoutineTest, EveryAwaitableResumesInItsPhase) {
  std::vector<std::string> log;
  waiter.StartCoroutine(waiter.Steps(log));
  EXPECT_EQ(log, (std::vector<std::string>{"begin"})) << "runs at once up to the first wait";
  Frames(1);
  EXPECT_EQ(log.back(), "frame");
  Frames(1);
  // One frame passes through three waits: the fixed step, then the end of the frame, then the
  // child, which runs at once to its own NextFrame.
  EXPECT_EQ(log, (std::vector<std::string>{"begin", "frame", "fixed", "end-of-frame", "child"}));
  Frames(1);
  EXPECT_EQ(log.back(), "after-child");
  Frames(3);
  EXPECT_EQ(log.back(), "after-child");
  waiter.flag = true;
  Frames(1);
  EXPECT_EQ(log.back(), "condition");
}

TEST_F(RoutineTest, StoppedByDeactivationButNotByDisabling) {
  waiter.StartCoroutine(waiter.Forever());
  Frames(3);
  const int ticks = waiter.ticks;
  waiter.SetEnabled(false);
  Frames(3);
  EXPECT_EQ(waiter.ticks, ticks + 3) << "disabling the behaviour does not stop its routines";
  waiter.SetEnabled(true);
  waiter.gameObject().SetActive(false);
  Frames(3);
  // Reactivating must not revive the routine, so ticks stays at the count from the disabled
  // frames.
  waiter.gameObject().SetActive(true);
  Frames(3);
  EXPECT_EQ(waiter.ticks, ticks + 3) << "deactivating the object stopped it for good";
}

TEST_F(RoutineTest, StopByHandleAndWaitForRoutine) {
  const engine::Coroutine c = waiter.StartCoroutine(waiter.Forever());
  EXPECT_TRUE(world.routines().IsRunning(c));
  waiter.StopCoroutine(c);
  Frames(1);
  EXPECT_FALSE(world.routines().IsRunning(c));

  const engine::Coroutine inner = waiter.StartCoroutine(waiter.WaitGame(0.1));
  bool innerDone = false;
  // A lambda coroutine reaches its captures through the lambda object, so outer has to stay alive
  // until the routine ends; calling a temporary lambda instead would leave the captures dangling.
  auto outer = [&]() -> Routine {
    co_await engine::WaitForRoutine(inner);
    innerDone = true;
  };
  waiter.StartCoroutine(outer());
  // Five frames are 0.083 s and seven are 0.117 s, on either side of the 0.1 s wait.
  Frames(5);
  EXPECT_FALSE(innerDone);
  Frames(2);
  EXPECT_TRUE(innerDone);
}

TEST_F(RoutineTest, RefusedOnInactiveObject) {
  engine::LogCapture capture;
  waiter.gameObject().SetActive(false);
  EXPECT_FALSE(waiter.StartCoroutine(waiter.Forever()));
  EXPECT_TRUE(capture.Contains("Routine not started"));
}
