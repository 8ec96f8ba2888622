#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <thread>

#include "core/SerializationManager.h"
#include "core/TempDataFolder.h"
#include "engine/platform/Preferences.h"

namespace freekick {
namespace {

using SaveStoreCrashTest = TempDataFolder;

// How many kills: a few hundred in the suite; the benchmark script asks for more through the environment.
int Rounds() {
  const char* asked = std::getenv("FREEKICK_KILL_ROUNDS");
  return asked && std::atoi(asked) > 0 ? std::atoi(asked) : 300;
}

bool IsTempName(const std::string& name) {
  return name.find(".tmp") != std::string::npos;
}

// A writer process is killed at random points while it replaces saves and preferences with other
// values, over and over. Whatever the moment of death, the next read must give one of the two values
// whole: never an empty, truncated or mixed file, and never the caller's default. The next start
// clears every temporary file the kills left.
TEST_F(SaveStoreCrashTest, AKilledWriterLeavesTheOldOrTheNewValue) {
  // Large enough that a write takes several system calls' worth of time to land.
  const std::string oldValue(48 * 1024, 'o');
  const std::string newValue(48 * 1024 + 17, 'n');
  SerializationManager::SaveFile("questSlot0", oldValue);
  const std::string oldPreference(20 * 1024, 'p'), newPreference(30 * 1024, 'q');
  engine::Preferences::Reload();
  engine::Preferences::SetString("GSLogin", oldPreference);

  std::mt19937 random(20261223);
  std::uniform_int_distribution<int> delayMicros(0, 3000);
  int sawOld = 0;
  int sawNew = 0;
  const int rounds = Rounds();
  for (int round = 0; round < rounds; ++round) {
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (;;) {
        SerializationManager::SaveFile("questSlot0", newValue);
        engine::Preferences::SetString("GSLogin", newPreference);
        SerializationManager::SaveFile("questSlot0", oldValue);
        engine::Preferences::SetString("GSLogin", oldPreference);
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    SerializationManager::Forget();  // as the next start reads it
    std::string read = SerializationManager::ReadFileString("questSlot0", "default");
    if (read == oldValue) {
      ++sawOld;
    } else if (read == newValue) {
      ++sawNew;
    } else {
      FAIL() << "round " << round << ": read " << read.size() << " bytes that are neither value";
    }
    engine::Preferences::Reload();
    const std::string preference = engine::Preferences::GetString("GSLogin", "default");
    ASSERT_TRUE(preference == oldPreference || preference == newPreference)
        << "round " << round << ": a preference of " << preference.size() << " bytes";
  }
  engine::Files::RemoveStaleTemps(folder_);  // as the game does at start-up
  for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
    EXPECT_FALSE(IsTempName(entry.path().filename().string())) << entry.path().filename();
  }
  // Both outcomes occur, or every kill fell before the writer's first write and nothing was tested.
  EXPECT_GT(sawOld, 0);
  EXPECT_GT(sawNew, 0);
}

}  // namespace
}  // namespace freekick
