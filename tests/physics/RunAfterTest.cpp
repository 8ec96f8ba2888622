#include "PhysicsFixture.h"
#include "physics/RunAfter.h"

namespace freekick {
namespace {

using RunAfterTest = testing_support::PhysicsFixture;

TEST_F(RunAfterTest, CancellingAnOwnerStopsOnlyItsOwnTasks) {
  auto& a = Make("a");
  auto& b = Make("b");
  int ranA = 0, ranB = 0;
  RunAfter::runAfter(
      &a, [&] { ++ranA; }, 0.5f);
  RunAfter::runAfter(
      &a, [&] { ++ranA; }, 1.0f);
  RunAfter::runAfter(
      &b, [&] { ++ranB; }, 0.5f);
  Frames(10);
  RunAfter::removeTasks(&a);
  RunAfter::removeTasks(&a);  // an owner with nothing pending is ignored
  Frames(90);
  EXPECT_EQ(ranA, 0);
  EXPECT_EQ(ranB, 1);
  EXPECT_EQ(RunAfter::pendingTasks(&b), 0u);
  EXPECT_EQ(world.Find("RunAfter"), nullptr) << "every task object is gone";
}

TEST_F(RunAfterTest, DelayCountsGameTimeSoSlowMotionStretchesIt) {
  auto& owner = Make("owner");
  engine::Time::SetTimeScale(0.5f);
  double firedAt = -1;
  RunAfter::runAfter(
      &owner, [&] { firedAt = world.clock().realtime; }, 0.5f);
  RealSeconds(0.95);
  EXPECT_LT(firedAt, 0.0) << "0.5 s of game time at half speed is a full real second";
  RealSeconds(0.1);
  EXPECT_NEAR(firedAt, 1.0, 1.5 * kFrame);
}

TEST_F(RunAfterTest, FrozenTimeHoldsTasks) {
  auto& owner = Make("owner");
  int ran = 0;
  RunAfter::runAfter(
      &owner, [&] { ++ran; }, 0.1f);
  engine::Time::SetTimeScale(0.0f);
  RealSeconds(2.0);
  EXPECT_EQ(ran, 0);
  engine::Time::SetTimeScale(1.0f);
  RealSeconds(0.2);
  EXPECT_EQ(ran, 1);
}

TEST_F(RunAfterTest, ATaskMayCancelItsOwnersOtherTasks) {
  // The next turn's set-up runs inside a task and cancels whatever its owner still has pending.
  auto& owner = Make("owner");
  int later = 0;
  bool first = false;
  RunAfter::runAfter(
      &owner,
      [&] {
        first = true;
        RunAfter::removeTasks(&owner);
      },
      0.2f);
  RunAfter::runAfter(
      &owner, [&] { ++later; }, 0.4f);
  Frames(60);
  EXPECT_TRUE(first);
  EXPECT_EQ(later, 0);
  EXPECT_EQ(RunAfter::pendingTasks(&owner), 0u);
}

TEST_F(RunAfterTest, DestroyedTaskObjectsLeaveTheTable) {
  // A scene change destroys pending tasks with the rest of the scene.
  auto& owner = Make("owner");
  int ran = 0;
  RunAfter* task = RunAfter::runAfter(
      &owner, [&] { ++ran; }, 0.5f);
  ASSERT_NE(task, nullptr);
  EXPECT_EQ(RunAfter::pendingTasks(&owner), 1u);
  world.DestroyImmediate(&task->gameObject());
  EXPECT_EQ(RunAfter::pendingTasks(&owner), 0u);
  Frames(60);
  EXPECT_EQ(ran, 0);
}

// The action captures its owner: once the owner is destroyed it must not run.
TEST_F(RunAfterTest, ATaskOfADestroyedOwnerIsDropped) {
  auto& owner = Make("owner");
  int ran = 0;
  RunAfter::runAfter(
      &owner, [&] { ++ran; }, 0.3f);
  engine::Destroy(&owner);
  Frames(60);
  EXPECT_EQ(ran, 0);
  EXPECT_EQ(world.Find("RunAfter"), nullptr);
}

}  // namespace
}  // namespace freekick
