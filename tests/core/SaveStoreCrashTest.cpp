#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "core/SerializationManager.h"
#include "core/TempDataFolder.h"

namespace freekick {
namespace {

using SaveStoreCrashTest = TempDataFolder;

// A writer process is killed at random points while it replaces one value with another, over and over.
// Whatever the moment of death, the next read must give one of the two values whole: never an empty,
// truncated or mixed file, and never the caller's default.
TEST_F(SaveStoreCrashTest, AKilledWriterLeavesTheOldOrTheNewValue) {
  // Large enough that a write takes several system calls' worth of time to land.
  const std::string oldValue(48 * 1024, 'o');
  const std::string newValue(48 * 1024 + 17, 'n');
  SerializationManager::SaveFile("questSlot0", oldValue);

  std::mt19937 random(20261223);
  std::uniform_int_distribution<int> delayMicros(0, 3000);
  int sawOld = 0;
  int sawNew = 0;
  constexpr int kRounds = 300;
  for (int round = 0; round < kRounds; ++round) {
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (;;) {
        SerializationManager::SaveFile("questSlot0", newValue);
        SerializationManager::SaveFile("questSlot0", oldValue);
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    std::string read = SerializationManager::ReadFileString("questSlot0", "default");
    if (read == oldValue) {
      ++sawOld;
    } else if (read == newValue) {
      ++sawNew;
    } else {
      FAIL() << "round " << round << ": read " << read.size() << " bytes that are neither value";
    }
  }
  // Both outcomes occur, or every kill fell before the writer's first write and nothing was tested.
  EXPECT_GT(sawOld, 0);
  EXPECT_GT(sawNew, 0);
}

}  // namespace
}  // namespace freekick
