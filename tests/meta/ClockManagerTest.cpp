#include <gtest/gtest.h>

#include "core/TempDataFolder.h"
#include "engine/core/Engine.h"
#include "engine/platform/Preferences.h"
#include "meta/ClockManager.h"

namespace freekick {
namespace {

using namespace std::chrono_literals;

// A world on a wall clock that the test moves.
class ClockManagerTest : public TempDataFolder {
 protected:
  void SetUp() override {
    TempDataFolder::SetUp();
    engine::Preferences::Reload();
    now = *LocalClock::FromText("2026-03-14T10:00:00");
    LocalClock::SetSource([this] { return now; });
  }
  void TearDown() override {
    LocalClock::ResetSource();
    engine::Preferences::Reload();
    TempDataFolder::TearDown();
  }
  ClockManager& MakeClock(engine::World& world, int mins) {
    engine::World::BuildScope scope(world);
    auto& clock = world.CreateGameObject("Clock").AddComponent<ClockManager>();
    clock.clockName = "livesClock";
    clock.mins = mins;
    return clock;
  }

  LocalClock::TimePoint now;
};

TEST_F(ClockManagerTest, StoredTextReadsBackToTheSameInstant) {
  for (const char* text : {"2026-03-14T10:00:00", "2026-07-01T23:59:59", "2025-12-31T00:00:01"}) {
    const auto time = LocalClock::FromText(text);
    ASSERT_TRUE(time) << text;
    EXPECT_EQ(LocalClock::ToText(*time), text);
  }
  EXPECT_FALSE(LocalClock::FromText("nodate"));
  EXPECT_FALSE(LocalClock::FromText("2026-03-14T10:00:00junk"));
}

TEST_F(ClockManagerTest, ACountdownRunsOutWhileTheAppIsClosed) {
  {
    engine::World world;
    ClockManager& clock = MakeClock(world, 30);
    world.Step(1.0 / 60);
    clock.RestartTime();
    now += 10min;
    world.Step(1.0 / 60);
    EXPECT_EQ(clock.GetCurrentTime(), "20:00");
  }
  // The app closes at 10:10 and opens again at 10:45.
  engine::Preferences::Reload();
  now += 35min;
  engine::World world;
  ClockManager& clock = MakeClock(world, 30);
  int raised = 0;
  auto finished = clock.OnFinishWait.Add([&] { ++raised; });
  world.Step(1.0 / 60);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(clock.timeLeft.count(), 0);
  EXPECT_EQ(engine::Preferences::GetInt("notifiedlivesClock", 0), 1);
  world.Step(1.0 / 60);
  EXPECT_EQ(raised, 1);
}

TEST_F(ClockManagerTest, ANeverStartedCountdownStartsWhenFirstRead) {
  engine::World world;
  ClockManager& clock = MakeClock(world, 5);
  EXPECT_EQ(engine::Preferences::GetString("livesClock", "nodate"), "nodate");
  world.Step(1.0 / 60);
  EXPECT_EQ(engine::Preferences::GetString("livesClock", ""), "2026-03-14T10:00:00");
  now += 4min;
  world.Step(1.0 / 60);
  EXPECT_EQ(clock.GetCurrentTime(), "01:00");
}

TEST_F(ClockManagerTest, AnUnreadableStartRestartsTheCountdownSoItStillRunsOut) {
  engine::Preferences::SetString("livesClock", "yesterday");
  engine::Preferences::SetInt("notifiedlivesClock", 1);
  engine::World world;
  ClockManager& clock = MakeClock(world, 5);
  int raised = 0;
  auto finished = clock.OnFinishWait.Add([&] { ++raised; });
  now += 1h;
  world.Step(1.0 / 60);
  EXPECT_EQ(engine::Preferences::GetString("livesClock", ""), "2026-03-14T11:00:00");
  EXPECT_EQ(engine::Preferences::GetInt("notifiedlivesClock", 1), 0);
  EXPECT_EQ(clock.GetCurrentTime(), "05:00");
  now += 6min;
  world.Step(1.0 / 60);
  EXPECT_EQ(raised, 1);
}

TEST_F(ClockManagerTest, CurrentTimeShowsHoursOnlyWhenThereAreAny) {
  engine::World world;
  ClockManager& clock = MakeClock(world, 0);
  const std::pair<std::chrono::seconds, const char*> cases[] = {
      {1h + 5min + 3s, "01:05:03"}, {4min + 9s, "04:09"}, {5h, "05:00:00"},
      {59min + 59s, "59:59"},       {0s, "00:00"},        {26h + 1s, "26:00:01"}};
  for (const auto& [left, text] : cases) {
    clock.timeLeft = left;
    EXPECT_EQ(clock.GetCurrentTime(), text) << left.count();
  }
}

}  // namespace
}  // namespace freekick
