#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <thread>

#include "engine/TempDir.h"
#include "engine/core/Log.h"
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

// A frame of the app is a batch: a first start sets dozens of preferences, and each set rewrote and
// flushed the whole file. Inside a batch the values read back at once and the file is written once,
// when the outermost batch closes, with its folder flush shared with the batch's other writes.
TEST_F(FilesTest, PreferencesSetInsideABatchAreWrittenOnceWhenItCloses) {
  const fs::path file = dir.path() / "preferences.json";
  const fs::path other = dir.path() / "coins.dat";
  const std::uint64_t before = Files::flushCount();
  {
    const Files::Batch frame;
    for (int i = 0; i < 10; ++i) Preferences::SetInt("key" + std::to_string(i), i);
    Preferences::SetString("GSLogin", "yes");
    ASSERT_TRUE(Files::WriteIfChanged(other, "5"));
    EXPECT_EQ(Preferences::GetInt("key7", -1), 7);
    EXPECT_FALSE(fs::exists(file)) << "not written while the batch is open";
    EXPECT_EQ(Files::flushCount() - before, 1u);
  }
  EXPECT_EQ(Files::flushCount() - before, 3u) << "two file flushes and one folder flush";
  Preferences::Reload();  // as if the game started again
  EXPECT_EQ(Preferences::GetInt("key9", -1), 9);
  EXPECT_EQ(Preferences::GetString("GSLogin"), "yes");

  // Outside a batch a set is written at once, as before.
  Preferences::SetInt("key0", 42);
  Preferences::Reload();
  EXPECT_EQ(Preferences::GetInt("key0", -1), 42);
}

std::vector<std::string> Names(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder))
    names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A link planted under any name the writer might pick must not be written through.
TEST_F(FilesTest, ATempNameIsUniqueAndNeverFollowsAPlantedLink) {
  testing_support::TempDir outside;
  const auto victim = outside.path() / "victim";
  { std::ofstream(victim) << "keep"; }
  // The old writer's names were guessable from the process id and a counter.
  for (int n = 0; n < 50; ++n) {
    std::filesystem::create_symlink(
        victim, dir.path() / (".coins.dat.tmp" + std::to_string(::getpid()) + "-" + std::to_string(n)));
  }
  for (int i = 0; i < 50; ++i) ASSERT_TRUE(Files::WriteAtomic(dir.path() / "coins.dat", std::to_string(i)));
  EXPECT_EQ(*Files::Read(victim), "keep");
  EXPECT_EQ(*Files::Read(dir.path() / "coins.dat"), "49");
  EXPECT_EQ(Names(dir.path()).size(), 51u) << "no temporary file stays behind";
}

TEST_F(FilesTest, StaleTempsOfOursAreRemovedAndNothingElse) {
  testing_support::TempDir outside;
  { std::ofstream(outside.path() / "target") << "x"; }
  for (const char* name : {".coins.dat.tmp-a1B2c3", ".preferences.json.tmp123-4", ".lives.dat.tmp-ZZZZZZ"}) {
    std::ofstream(dir.path() / name) << "half";
  }
  for (const char* name : {"coins.dat", ".hidden", "x.tmp-abcdef", ".a.tmp-abc"})
    std::ofstream(dir.path() / name) << "mine";
  std::filesystem::create_symlink(outside.path() / "target", dir.path() / ".link.dat.tmp-qwerty");
  EXPECT_EQ(Files::RemoveStaleTemps(dir.path()), 3);
  EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{".a.tmp-abc", ".hidden", ".link.dat.tmp-qwerty",
                                                         "coins.dat", "x.tmp-abcdef"}));
  EXPECT_TRUE(std::filesystem::exists(outside.path() / "target"));
}

TEST_F(FilesTest, ANameWhoseTempWouldNotFitIsRefused) {
  const std::string fits(255 - 12, 'k'), tooLong(255 - 11, 'k');
  EXPECT_TRUE(Files::FitsFileNameLimit(fits));
  EXPECT_FALSE(Files::FitsFileNameLimit(tooLong));
  EXPECT_TRUE(Files::WriteAtomic(dir.path() / fits, "v"));
  EXPECT_FALSE(Files::WriteAtomic(dir.path() / tooLong, "v"));
}

TEST_F(FilesTest, ReadsAreCappedAndOnlyRegularFilesRead) {
  const auto big = dir.path() / "big.dat";
  { std::ofstream(big) << std::string(2000, 'x'); }
  EXPECT_FALSE(Files::Read(big, 1000).has_value());
  EXPECT_EQ(Files::Read(big, 2000)->size(), 2000u);
  std::filesystem::create_directory(dir.path() / "folder.dat");
  EXPECT_FALSE(Files::Read(dir.path() / "folder.dat").has_value());
  EXPECT_FALSE(Files::Read("/dev/zero").has_value()) << "a device is not read until memory runs out";
}

// A file is read in place at the size fstat gave and its end confirmed by a probe: every byte comes
// back, and the cap holds to the byte whether the file is larger from the start or turns out longer
// than fstat said (a /proc file claims no size at all).
TEST_F(FilesTest, AReadGivesEveryByteUpToTheCapExactly) {
  std::string binary;
  for (int i = 0; i < 10000; ++i) binary.push_back(static_cast<char>((i * 131) & 0xff));
  struct Case {
    const char* name;
    std::string bytes;
    size_t cap;
    bool read;
  };
  const Case cases[] = {
      {"empty", "", 16, true},
      {"empty, cap 0", "", 0, true},
      {"every byte value, past the probe's size", binary, Files::kDefaultReadLimit, true},
      {"exactly the cap", binary, binary.size(), true},
      {"one byte over the cap", binary, binary.size() - 1, false},
      {"one byte, cap 0", "x", 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto file = dir.path() / "read.dat";
    { std::ofstream(file, std::ios::binary) << c.bytes; }
    const auto got = Files::Read(file, c.cap);
    ASSERT_EQ(got.has_value(), c.read);
    if (c.read) {
      EXPECT_EQ(*got, c.bytes);
    }
  }
  const auto sized = [](const char* path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const std::string cmdline = sized("/proc/self/cmdline");
  ASSERT_FALSE(cmdline.empty());
  ASSERT_EQ(std::filesystem::file_size("/proc/self/cmdline"), 0u)
      << "the case needs a file that claims no size";
  EXPECT_EQ(Files::Read("/proc/self/cmdline"), cmdline);
  EXPECT_EQ(Files::Read("/proc/self/cmdline", cmdline.size()), cmdline);
  EXPECT_FALSE(Files::Read("/proc/self/cmdline", cmdline.size() - 1).has_value());

  const auto head = Files::ReadHead(dir.path() / "read.dat", 4);
  ASSERT_TRUE(head.has_value());
  EXPECT_EQ(head->bytes, "x");
  EXPECT_EQ(head->size, 1u);
  const auto wide = dir.path() / "wide.dat";
  { std::ofstream(wide, std::ios::binary) << binary; }
  EXPECT_EQ(Files::ReadHead(wide, 33)->bytes, binary.substr(0, 33));
  EXPECT_EQ(Files::ReadHead(wide, 33)->size, binary.size());
  EXPECT_FALSE(Files::ReadHead(dir.path(), 33).has_value()) << "a folder has no head";
  EXPECT_FALSE(Files::ReadHead(dir.path() / "none.dat", 33).has_value());
}

// Behind the frame: the writer thread replaces the files; the tests hold it to see the queue.
class WriteBehindTest : public FilesTest {
 protected:
  void SetUp() override {
    FilesTest::SetUp();
    Files::SetWriteBehind(true);
    Files::HoldWriter();
  }
  void TearDown() override {
    Files::SetWriteBehind(false);
    FilesTest::TearDown();
  }
  static std::optional<std::string> OnDisk(const fs::path& file) {
    std::ifstream in(file);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

TEST_F(WriteBehindTest, ReadsSeeQueuedWritesAndRemovalsBeforeTheWriterRuns) {
  const fs::path a = dir.path() / "a.dat", gone = dir.path() / "gone.dat";
  { std::ofstream(gone) << "old"; }
  const std::uint64_t before = Files::flushCount();
  ASSERT_TRUE(Files::WriteIfChanged(a, "1"));
  EXPECT_TRUE(Files::Remove(gone)) << "it was there";
  Preferences::SetInt("LanguageSelected", 3);

  EXPECT_EQ(Files::Read(a), "1");
  EXPECT_TRUE(Files::Exists(a));
  EXPECT_FALSE(Files::Read(a, 0).has_value()) << "the read cap holds for queued bytes too";
  EXPECT_FALSE(Files::Read(gone).has_value());
  EXPECT_FALSE(Files::Exists(gone));
  const size_t queued = Files::queuedJobs();
  ASSERT_TRUE(Files::WriteIfChanged(a, "1"));
  EXPECT_EQ(Files::queuedJobs(), queued) << "compared with the queued bytes, so nothing is queued";
  Preferences::Reload();  // reads the preferences file again, as a start would
  EXPECT_EQ(Preferences::GetInt("LanguageSelected", 1), 3);
  EXPECT_FALSE(OnDisk(a).has_value());
  EXPECT_TRUE(OnDisk(gone).has_value());
  EXPECT_EQ(Files::flushCount(), before) << "the writer is held";

  Files::Drain();
  EXPECT_EQ(Files::queuedJobs(), 0u);
  EXPECT_EQ(OnDisk(a), "1");
  EXPECT_FALSE(fs::exists(gone));
  EXPECT_EQ(Files::flushCount() - before, 4u) << "two files, each with its folder flush";
  EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"a.dat", "preferences.json"}))
      << "no temporary file stays behind";
}

// The disk always holds a prefix of what was written: stepping the writer one job at a time shows
// each state in turn. A write folds into the one before only when it is the same file and last.
TEST_F(WriteBehindTest, TheDiskFollowsTheOrderOfTheWritesAcrossKeys) {
  const fs::path a = dir.path() / "a.dat", b = dir.path() / "b.dat";
  ASSERT_TRUE(Files::WriteAtomic(a, "1"));
  ASSERT_TRUE(Files::WriteAtomic(b, "1"));
  ASSERT_TRUE(Files::WriteAtomic(a, "2"));
  EXPECT_EQ(Files::queuedJobs(), 3u) << "b lies between the two writes of a";
  ASSERT_TRUE(Files::WriteAtomic(a, "3"));
  EXPECT_EQ(Files::queuedJobs(), 3u) << "folded into the last write of a";

  const struct {
    std::optional<std::string> a, b;
  } states[] = {{"1", std::nullopt}, {"1", "1"}, {"3", "1"}};
  for (const auto& state : states) {
    Files::ReleaseWriter(1);
    EXPECT_EQ(OnDisk(a), state.a);
    EXPECT_EQ(OnDisk(b), state.b);
  }
  EXPECT_EQ(Files::queuedJobs(), 0u);
}

TEST_F(WriteBehindTest, ABatchsFolderFlushIsQueuedAfterItsFiles) {
  const fs::path a = dir.path() / "a.dat", b = dir.path() / "b.dat";
  const std::uint64_t before = Files::flushCount();
  {
    const Files::Batch win;
    ASSERT_TRUE(Files::WriteAtomic(a, "1"));
    ASSERT_TRUE(Files::WriteAtomic(b, "1"));
  }
  EXPECT_EQ(Files::queuedJobs(), 3u) << "two files, then the folder";
  Files::ReleaseWriter(2);
  EXPECT_EQ(OnDisk(a), "1");
  EXPECT_EQ(OnDisk(b), "1");
  EXPECT_EQ(Files::flushCount() - before, 2u) << "the files only";
  Files::ReleaseWriter(1);
  EXPECT_EQ(Files::flushCount() - before, 3u) << "and then the folder, once";
  EXPECT_EQ(Files::queuedJobs(), 0u);
}

TEST_F(WriteBehindTest, AFailedWriteIsLoggedAndLaterWritesGoOn) {
  const fs::path blocked = dir.path() / "blocked.dat", next = dir.path() / "next.dat";
  fs::create_directory(blocked);  // a folder standing where the file belongs
  engine::LogCapture log;
  EXPECT_TRUE(Files::WriteAtomic(blocked, "1")) << "queued; the writer finds out";
  ASSERT_TRUE(Files::WriteAtomic(next, "2"));
  Files::Drain();
  EXPECT_TRUE(log.Contains("Cannot write " + blocked.string(), engine::LogLevel::Error));
  EXPECT_EQ(OnDisk(next), "2");
  EXPECT_TRUE(fs::is_directory(blocked));
  EXPECT_FALSE(Files::Read(blocked).has_value()) << "the failed bytes are not served after the write";
  EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"blocked.dat", "next.dat"}));
}
