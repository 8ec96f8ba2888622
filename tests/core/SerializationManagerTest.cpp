#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <sstream>

#include "core/SerializationManager.h"
#include "core/TempDataFolder.h"
#include "engine/core/Log.h"

namespace freekick {
namespace {

namespace fs = std::filesystem;

class SerializationManagerTest : public TempDataFolder {
 protected:
  std::string FileBytes(const std::string& key) {
    std::ifstream in(folder_ / (key + ".dat"), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Another program's write: the store is told to read its files again.
  void PutFile(const std::string& key, const std::string& bytes) {
    std::ofstream(folder_ / (key + ".dat"), std::ios::binary) << bytes;
    SerializationManager::Forget();
  }
  std::vector<std::string> Listing() {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder_)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(SerializationManagerTest, NeverWrittenKeyGivesEachCallersOwnDefaultAndCreatesNoFile) {
  EXPECT_EQ(SerializationManager::ReadFileInt("lives", 10), 10);
  EXPECT_EQ(SerializationManager::ReadFileInt("lives", 3), 3);
  EXPECT_EQ(SerializationManager::ReadFileBool("music", true), true);
  EXPECT_EQ(SerializationManager::ReadFileBool("music", false), false);
  EXPECT_EQ(SerializationManager::ReadFileString("questSlot0", "none"), "none");
  EXPECT_TRUE(Listing().empty());
}

TEST_F(SerializationManagerTest, ValuesAreStoredAsPlainTextAndReadBack) {
  struct Case {
    int32_t value;
    const char* bytes;
  };
  for (const Case& c : {Case{0, "0"}, Case{250, "250"}, Case{-3, "-3"}, Case{INT32_MAX, "2147483647"},
                        Case{INT32_MIN, "-2147483648"}}) {
    SerializationManager::SaveFile("coins", c.value);
    EXPECT_EQ(FileBytes("coins"), c.bytes);
    // 0 stored is a value, not a missing key: the default must not come back.
    EXPECT_EQ(SerializationManager::ReadFileInt("coins", 77), c.value);
  }
  SerializationManager::SaveFile("fx", false);
  EXPECT_EQ(FileBytes("fx"), "False");
  EXPECT_FALSE(SerializationManager::ReadFileBool("fx", true));
  SerializationManager::SaveFile("fx", true);
  EXPECT_EQ(FileBytes("fx"), "True");
  EXPECT_TRUE(SerializationManager::ReadFileBool("fx", false));

  for (std::string text : {"Ñandú ⚽ «Équipe» 日本", "", " two\nlines ", "none"}) {
    SerializationManager::SaveFile("questSlot1", text);
    EXPECT_EQ(FileBytes("questSlot1"), text);
    EXPECT_EQ(SerializationManager::ReadFileString("questSlot1", "default"), text);
  }
  // A literal is a text, not a flag.
  SerializationManager::SaveFile("questSlot2", "goals10");
  EXPECT_EQ(FileBytes("questSlot2"), "goals10");
}

TEST_F(SerializationManagerTest, FilesWrittenElsewhereParseAsTheStoreReadsThem) {
  struct Case {
    const char* bytes;
    std::optional<int32_t> integer;
    std::optional<bool> flag;
  };
  const Case cases[] = {
      {"42", 42, {}},
      {" \t+7\r\n", 7, {}},
      {"-0", 0, {}},
      {"\xEF\xBB\xBF"
       "12",
       12,
       {}},
      {"TRUE", {}, true},
      {"  tRuE \n", {}, true},
      {"\xEF\xBB\xBF"
       "False",
       {},
       false},
      {"1", 1, {}},
      {"0", 0, {}},
      {"", {}, {}},
      {"12abc", {}, {}},
      {"1 2", {}, {}},
      {"+-1", {}, {}},
      {"2147483648", {}, {}},
      {"yes", {}, {}},
      {"truee", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "file holds \"" << c.bytes << "\"");
    PutFile("k", c.bytes);
    engine::LogCapture log;
    EXPECT_EQ(SerializationManager::ReadFileInt("k", -99), c.integer.value_or(-99));
    EXPECT_EQ(SerializationManager::ReadFileInt("k", 5), c.integer.value_or(5));
    EXPECT_EQ(SerializationManager::ReadFileBool("k", true), c.flag.value_or(true));
    EXPECT_EQ(SerializationManager::ReadFileBool("k", false), c.flag.value_or(false));
    // An unreadable value is reported with its key.
    EXPECT_EQ(log.Count("\"k\" does not hold an integer"), c.integer ? 0u : 2u);
    EXPECT_EQ(log.Count("\"k\" does not hold a flag"), c.flag ? 0u : 2u);
  }
  PutFile("k",
          "\xEF\xBB\xBF"
          "Ñ");
  EXPECT_EQ(SerializationManager::ReadFileString("k", ""), "Ñ");
}

TEST_F(SerializationManagerTest, RefusedKeysTouchNoFileAndReadTheDefault) {
  fs::create_directories(folder_ / "inner");
  engine::Files::SetDataDir(folder_ / "inner");
  const std::string keys[] = {"",
                              "a/b",
                              "/abs",
                              "../coins",
                              "..",
                              "x..y",
                              "a\\b",
                              std::string("co\0ins", 6),
                              std::string(240, 'k')};  // its temporary file's name would pass the limit
  for (const std::string& key : keys) {
    SCOPED_TRACE(testing::Message() << "key \"" << key << "\"");
    engine::LogCapture log;
    SerializationManager::SaveFile(key, 5);
    SerializationManager::SaveFile(key, "text");
    SerializationManager::SaveFile(key, true);
    EXPECT_EQ(log.Count("refused key"), 3u);
    EXPECT_EQ(SerializationManager::ReadFileInt(key, 9), 9);
    EXPECT_EQ(SerializationManager::ReadFileString(key, "d"), "d");
    EXPECT_EQ(SerializationManager::ReadFileBool(key, true), true);
    EXPECT_EQ(log.Count("refused key"), 6u);
    EXPECT_FALSE(SerializationManager::IsSafeKey(key));
  }
  EXPECT_EQ(Listing(), std::vector<std::string>{"inner"});
  EXPECT_TRUE(fs::is_empty(folder_ / "inner"));
}

TEST_F(SerializationManagerTest, KeysBuiltFromAuthoredIdsAreAccepted) {
  for (const char* key : {"Level000_stars", "ball01_classic_selected", "questSlot0", "Story_End1",
                          "currentAds_pack 1", "Événement.v2", "."}) {
    SCOPED_TRACE(key);
    EXPECT_TRUE(SerializationManager::IsSafeKey(key));
    SerializationManager::SaveFile(key, 3);
    EXPECT_EQ(SerializationManager::ReadFileInt(key, 0), 3);
    EXPECT_EQ(SerializationManager::PathOf(key), folder_ / (std::string(key) + ".dat"));
  }
}

TEST_F(SerializationManagerTest, AWriteReplacesTheFileAndLeavesNothingElseBehind) {
  SerializationManager::SaveFile("coins", 100);
  SerializationManager::SaveFile("coins", 7);
  SerializationManager::SaveFile("tickets", 1);
  EXPECT_EQ(Listing(), (std::vector<std::string>{"coins.dat", "tickets.dat"}));
  EXPECT_EQ(FileBytes("coins"), "7");
}

TEST_F(SerializationManagerTest, AFreshInstallCreatesTheFolderOnItsFirstWrite) {
  engine::Files::SetDataDir(folder_ / "not" / "yet");
  SerializationManager::SaveFile("coins", 12);
  EXPECT_EQ(SerializationManager::ReadFileInt("coins", 0), 12);
}

TEST_F(SerializationManagerTest, AFailedWriteIsLoggedAndKeepsWhatWasThere) {
  SerializationManager::SaveFile("coins", 40);
  // A folder where the file should be: the rename cannot replace it, and reading it gives no number.
  fs::create_directory(folder_ / "lives.dat");
  engine::LogCapture log;
  SerializationManager::SaveFile("lives", 3);
  SerializationManager::SaveFile("lives", 2);
  SerializationManager::SaveFile("lives", 1);
  EXPECT_EQ(log.Count("lives.dat"), 1u) << "logged once, and play goes on";
  EXPECT_EQ(SerializationManager::ReadFileInt("lives", 10), 10);
  EXPECT_EQ(Listing(), (std::vector<std::string>{"coins.dat", "lives.dat"}));
  EXPECT_EQ(SerializationManager::ReadFileInt("coins", 0), 40);
}

TEST_F(SerializationManagerTest, AValueFileFarLargerThanAnyValueIsNotRead) {
  PutFile("coins", std::string(2u << 20, '7'));
  PutFile("name", std::string(1000, 'n'));
  EXPECT_EQ(SerializationManager::ReadFileInt("coins", 5), 5);
  EXPECT_EQ(SerializationManager::ReadFileString("name", ""), std::string(1000, 'n'));
}

// Values are kept in memory once read or written; they must stay those of the folder in use, and a
// file that is refused must be refused again on every read, never remembered as a value or an absence.
TEST_F(SerializationManagerTest, KeptValuesFollowTheDataFolderAndRefusedFilesStayRefused) {
  const fs::path a = folder_ / "a", b = folder_ / "b";
  fs::create_directories(a);
  fs::create_directories(b);
  engine::Files::SetDataDir(a);
  SerializationManager::SaveFile("coins", 30);
  EXPECT_EQ(SerializationManager::ReadFileInt("coins", 0), 30);
  EXPECT_EQ(SerializationManager::ReadFileInt("tickets", 4), 4);  // absent, and known to be
  engine::Files::SetDataDir(b);
  EXPECT_EQ(SerializationManager::ReadFileInt("coins", 0), 0) << "another folder, another player";
  SerializationManager::SaveFile("coins", 8);
  SerializationManager::SaveFile("tickets", 2);
  EXPECT_EQ(SerializationManager::ReadFileInt("tickets", 4), 2);
  engine::Files::SetDataDir(a);
  EXPECT_EQ(SerializationManager::ReadFileInt("coins", 0), 30);
  EXPECT_EQ(SerializationManager::ReadFileInt("tickets", 4), 4);
  EXPECT_EQ(FileBytes("b/coins"), "8");

  // Over-large, a folder, a value with a byte-order mark: each read asks the file again.
  engine::Files::SetDataDir(folder_);
  PutFile("big", std::string(2u << 20, '7'));
  fs::create_directory(folder_ / "dir.dat");
  PutFile("marked", "\xEF\xBB\xBF" "12");
  for (int read = 0; read < 2; ++read) {
    engine::LogCapture log;
    EXPECT_EQ(SerializationManager::ReadFileInt("big", 5), 5);
    EXPECT_EQ(log.Count("larger than"), 1u) << "read " << read;
    EXPECT_EQ(SerializationManager::ReadFileInt("dir", 6), 6);
    EXPECT_EQ(SerializationManager::ReadFileInt("marked", 0), 12);
  }
  // Once the store writes them they read as what it wrote.
  SerializationManager::SaveFile("big", 9);
  SerializationManager::SaveFile("marked", 12);
  EXPECT_EQ(FileBytes("marked"), "12") << "the mark goes as it always did";
  EXPECT_EQ(SerializationManager::ReadFileInt("big", 5), 9);
  SerializationManager::SaveFile("dir", 1);
  EXPECT_EQ(SerializationManager::ReadFileInt("dir", 6), 6) << "a failed write keeps no value";

  // A value that itself begins with the mark reads back without it, as from the file.
  SerializationManager::SaveFile("name", "\xEF\xBB\xBF" "Ana");
  EXPECT_EQ(SerializationManager::ReadFileString("name", ""), "Ana");
}

// A builder reads the whole folder ahead; afterwards a key with no file reads as absent without a look
// at the disk, so the listing must be whole and the files it could not keep must still be read.
TEST_F(SerializationManagerTest, APreloadedFolderReadsAsItsFilesAndStillRefusesWhatItRefused) {
  SerializationManager::SaveFile("coins", 30);
  PutFile("lives", "4");
  PutFile("marked", "\xEF\xBB\xBF" "12");
  PutFile("big", std::string(2u << 20, '7'));
  fs::create_directory(folder_ / "dir.dat");
  PutFile("other", "not a value file's name");
  fs::rename(folder_ / "other.dat", folder_ / "other.txt");
  int pauses = 0;
  SerializationManager::Preload([&pauses] { ++pauses; });
  EXPECT_EQ(pauses, 3) << "one after each file kept or read";

  engine::LogCapture log;
  EXPECT_EQ(SerializationManager::ReadFileInt("coins", 0), 30);
  EXPECT_EQ(SerializationManager::ReadFileInt("lives", 0), 4);
  EXPECT_EQ(SerializationManager::ReadFileInt("marked", 0), 12);
  EXPECT_EQ(SerializationManager::ReadFileInt("tickets", 7), 7);
  EXPECT_EQ(SerializationManager::ReadFileString("other", "none"), "none");
  for (int read = 0; read < 2; ++read) {
    EXPECT_EQ(SerializationManager::ReadFileInt("big", 5), 5);
    EXPECT_EQ(SerializationManager::ReadFileInt("dir", 6), 6);
  }
  EXPECT_EQ(log.Count("larger than"), 2u) << "refused on each read, and not while preloading";

  // Writes after the listing read back; a failed one leaves the key to its file.
  SerializationManager::SaveFile("tickets", 2);
  EXPECT_EQ(SerializationManager::ReadFileInt("tickets", 7), 2);
  fs::create_directory(folder_ / "hats.dat");
  SerializationManager::SaveFile("hats", 1);
  fs::remove(folder_ / "hats.dat");
  std::ofstream(folder_ / "hats.dat") << "3";
  EXPECT_EQ(SerializationManager::ReadFileInt("hats", 0), 3);
  SerializationManager::Preload({});
  EXPECT_EQ(SerializationManager::ReadFileInt("coins", 0), 30) << "a second preload changes nothing";
}

// The builder's pauses let the game go on: a change of folder meanwhile must not leave the new folder
// taken for listed.
TEST_F(SerializationManagerTest, APreloadInterruptedByAChangeOfFolderListsNothing) {
  const fs::path other = folder_ / "other";
  fs::create_directories(other);
  std::ofstream(other / "coins.dat") << "9";
  PutFile("a", "1");
  PutFile("b", "2");
  SerializationManager::Preload([&other] { engine::Files::SetDataDir(other); });
  EXPECT_EQ(SerializationManager::ReadFileInt("coins", 0), 9);
  engine::Files::SetDataDir(folder_);
  PutFile("c", "3");
  int reads = 0;
  SerializationManager::Preload([&reads] {
    if (++reads == 1) SerializationManager::Forget();
  });
  EXPECT_EQ(reads, 1);
  EXPECT_EQ(SerializationManager::ReadFileInt("a", 0), 1);
  EXPECT_EQ(SerializationManager::ReadFileInt("b", 0), 2);
  EXPECT_EQ(SerializationManager::ReadFileInt("c", 0), 3);
}

}  // namespace
}  // namespace freekick
