#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "engine/TempDir.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"

using engine::Files;
using engine::Preferences;
namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Files::SetDataDir(dir.path());
    Preferences::Reload();
  }
  void TearDown() override {
    Files::ResetDataDir();
    Preferences::Reload();
  }
  testing_support::TempDir dir;
};

TEST_F(FilesTest, PreferencesSurviveARestartWithTheirTypes) {
  Preferences::SetInt("LanguageSelected", 2);
  Preferences::SetFloat("volume", 0.25f);
  Preferences::SetString("GSLogin", "yes");
  Preferences::SetString("ñandú", "árbol");
  Preferences::Reload();  // as if the game started again
  EXPECT_EQ(Preferences::GetInt("LanguageSelected", 1), 2);
  EXPECT_FLOAT_EQ(Preferences::GetFloat("volume"), 0.25f);
  EXPECT_EQ(Preferences::GetString("GSLogin"), "yes");
  EXPECT_EQ(Preferences::GetString("ñandú"), "árbol");
  EXPECT_EQ(Preferences::GetInt("GSLogin", -7), -7) << "another type reads as the default";
  EXPECT_TRUE(Preferences::HasKey("volume"));
  Preferences::DeleteKey("volume");
  Preferences::Reload();
  EXPECT_FALSE(Preferences::HasKey("volume"));
  EXPECT_EQ(Preferences::GetInt("missing", 5), 5);
}

TEST_F(FilesTest, CorruptPreferencesFileStartsEmptyWithoutCrashing) {
  ASSERT_TRUE(Files::WriteAtomic(dir.path() / "preferences.json", "{not json"));
  Preferences::Reload();
  EXPECT_EQ(Preferences::GetInt("x", 3), 3);
  Preferences::SetInt("x", 4);
  Preferences::Reload();
  EXPECT_EQ(Preferences::GetInt("x", 3), 4);
}

// A writer killed at random points never leaves a torn file: every read gives the old or the new
// content in full.
TEST_F(FilesTest, InterruptedAtomicReplaceLeavesOldOrNewValue) {
  const auto file = dir.path() / "value.dat";
  const std::string oldValue(200000, 'a');
  const std::string newValue(300000, 'b');
  std::mt19937 rng(7);
  for (int round = 0; round < 40; ++round) {
    ASSERT_TRUE(Files::WriteAtomic(file, oldValue));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (;;) Files::WriteAtomic(file, newValue);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(rng() % 3000));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    const auto text = Files::Read(file);
    ASSERT_TRUE(text.has_value());
    EXPECT_TRUE(*text == oldValue || *text == newValue) << "torn file of " << text->size() << " bytes";
  }
}

TEST_F(FilesTest, DataDirComesFromTheEnvironment) {
  Files::ResetDataDir();
  ::setenv("FREEKICK_DATA_DIR", (dir.path() / "env").c_str(), 1);
  EXPECT_EQ(Files::DataDir(), dir.path() / "env");
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "env"));
  ::unsetenv("FREEKICK_DATA_DIR");
  Files::SetDataDir(dir.path());
}

// Flushes as the file layer counts them: a replaced file is flushed and so is its folder; an identical
// rewrite costs nothing; inside a batch the folders are flushed once, when the outermost batch closes.
TEST_F(FilesTest, UnchangedWritesAreSkippedAndABatchFlushesItsFolderOnce) {
  const fs::path a = dir.path() / "a.dat", b = dir.path() / "b.dat", c = dir.path() / "c.dat";
  std::uint64_t before = Files::flushCount();
  ASSERT_TRUE(Files::WriteIfChanged(a, "1"));
  EXPECT_EQ(Files::flushCount() - before, 2u);
  before = Files::flushCount();
  ASSERT_TRUE(Files::WriteIfChanged(a, "1"));
  EXPECT_EQ(Files::flushCount() - before, 0u);
  EXPECT_EQ(Files::Read(a), "1");

  before = Files::flushCount();
  {
    const Files::Batch outer;
    {
      const Files::Batch inner;
      ASSERT_TRUE(Files::WriteIfChanged(a, "2"));
      ASSERT_TRUE(Files::WriteIfChanged(b, "2"));
    }
    ASSERT_TRUE(Files::WriteIfChanged(c, "2"));
    EXPECT_EQ(Files::flushCount() - before, 3u) << "file flushes only while the batch is open";
    EXPECT_EQ(Files::Read(b), "2") << "each value is in place at once";
  }
  EXPECT_EQ(Files::flushCount() - before, 4u);
}
