/*
 * Checks how text assets and JSON records are found, decoded and reported when they are faulty.
 * Each fixture test points the asset root at its own temporary folder, writes files there with Put
 * and loads them back, mostly as Level records through DecodeLevel. Faults are expected to be
 * logged with file and field while loading goes on. The last test feeds a RecordReader parsed JSON
 * directly and needs no files.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/TempDir.h"
#include "engine/core/Log.h"
#include "engine/core/Workers.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Files.h"

using engine::Assets;

namespace {

// The initial values matter: a field that is absent or has the wrong type leaves them as they are.
struct Level {
  std::string id;
  int shoots = 0;
  float secs = 0;
  std::vector<int> stars;
  enum class Kind { Story, Event } kind = Kind::Story;
};

// The name passed in is the file name without its extension, and it becomes the id. The results of
// the reads are not checked, so a bad field does not drop the record.
void DecodeLevel(engine::RecordReader& r, const std::string& name, Level& l) {
  l.id = name;
  r.Read("shoots", l.shoots);
  r.Read("secs", l.secs);
  r.Read("stars", l.stars);
  // The table gives the accepted names, but a number works too: the test below reads 1 as Event.
  r.ReadEnum("kind", l.kind, {{"Story", Level::Kind::Story}, {"Event", Level::Kind::Event}});
}

}  // namespace

class AssetsTest : public ::testing::Test {
 protected:
  void SetUp() override { Assets::SetRoot(dir.path()); }
  // The parent folder is made first, so a test can name a nested path without preparing it.
  void Put(const std::string& rel, const std::string& text) {
    std::filesystem::create_directories((dir.path() / rel).parent_path());
    engine::Files::WriteAtomic(dir.path() / rel, text);
  }
  testing_support::TempDir dir;
};

TEST_F(AssetsTest, RecordsLoadInFileNameOrderAndBadOnesAreNamedAndSkipped) {
  // Written out of order so that the sorted result cannot come from creation order. Level001 has
  // one bad field and is kept; Level003 is cut short and is dropped, leaving three.
  Put("Levels/Level002.json", R"({"shoots": 5, "stars": [100, 200], "kind": "Event"})");
  Put("Levels/Level000.json", R"({"shoots": 3, "secs": 0})");
  Put("Levels/Level001.json", R"({"shoots": "many", "secs": 30.5, "kind": 1})");
  Put("Levels/Level003.json", R"({"shoots": 3,)");
  Put("Levels/notes.txt", "ignored");
  engine::LogCapture capture;
  const auto levels = Assets::LoadRecords<Level>("Levels", DecodeLevel);
  ASSERT_EQ(levels.size(), 3u);
  EXPECT_EQ(levels[0].id, "Level000");
  EXPECT_EQ(levels[1].id, "Level001");
  EXPECT_EQ(levels[1].shoots, 0) << "a wrong type keeps the default";
  EXPECT_FLOAT_EQ(levels[1].secs, 30.5f);
  EXPECT_EQ(levels[1].kind, Level::Kind::Event);
  EXPECT_EQ(levels[2].stars, (std::vector<int>{100, 200}));
  EXPECT_TRUE(capture.Contains("Levels/Level001.json: field \"shoots\""));
  EXPECT_TRUE(capture.Contains("Levels/Level003.json: not a JSON object"));
}

TEST_F(AssetsTest, TextAssetsResolveWithOrWithoutExtensionAndStayInsideTheRoot) {
  Put("Languages/GameMessages.txt", "Hello");
  EXPECT_EQ(Assets::LoadText("Languages/GameMessages").value_or(""), "Hello");
  EXPECT_EQ(Assets::LoadText("Languages/GameMessages.txt").value_or(""), "Hello");
  engine::LogCapture capture;
  // A path that climbs out of the root or is absolute yields nothing, just as a missing file does.
  EXPECT_FALSE(Assets::LoadText("../outside").has_value());
  EXPECT_FALSE(Assets::LoadText("/etc/passwd").has_value());
  EXPECT_FALSE(Assets::LoadText("Missing").has_value());
  EXPECT_TRUE(capture.Contains("refused"));
  EXPECT_TRUE(Assets::LoadRecordFolder("NoSuchFolder").empty());
}

// A window reads the files its first scene needs on the workers while it opens: the first read of each
// takes those bytes (here older than the file, to show it), a later one reads the file again.
TEST_F(AssetsTest, FilesReadAheadAreTakenOnceAsTheyWereRead) {
  Put("Texts/note.txt", "one");
  Put("Kinds/a.json", R"({"shoots": 1})");
  Put("Kinds/b.json", R"({"shoots": 2})");
  Assets::ReadAhead("Texts/note", {".txt"});
  Assets::ReadFolderAhead("Kinds");
  Assets::ReadFolderAhead("../outside");
  Assets::ReadAhead("Texts/none", {".txt"});
  // The workers must finish before the files are rewritten, or they might read the new contents
  // and the first loads below would not show the old ones.
  engine::Workers::Shared().WaitIdle();
  Put("Texts/note.txt", "two");
  Put("Kinds/b.json", R"({"shoots": 3})");
  const auto shoots = [] {
    std::vector<int> out;
    for (const Level& l : Assets::LoadRecords<Level>("Kinds", DecodeLevel)) out.push_back(l.shoots);
    return out;
  };
  EXPECT_EQ(Assets::LoadText("Texts/note"), "one");
  EXPECT_EQ(Assets::LoadText("Texts/note"), "two");
  // The folder's first load uses the bytes read ahead, with b at 2; the second goes back to disk
  // and finds 3.
  EXPECT_EQ(shoots(), (std::vector<int>{1, 2}));
  EXPECT_EQ(shoots(), (std::vector<int>{1, 3}));
}

TEST(RecordReaderTest, NestedRecordsAndListsReportTheirPath) {
  const auto data = nlohmann::json::parse(R"({"wall": {"count": 3, "pos": [1, 2]}, "boxes": [{"x": 1}, 5]})");
  engine::RecordReader r(data, "Levels/L.json");
  engine::LogCapture capture;
  auto wall = r.Child("wall");
  int count = 0;
  engine::Vector3 pos{9, 9, 9};
  EXPECT_TRUE(wall.Read("count", count));
  EXPECT_FALSE(wall.Read("pos", pos));
  EXPECT_EQ(pos, engine::Vector3(9, 9, 9));
  EXPECT_EQ(r.Array("boxes").size(), 1u);
  // One fault is the two-number position in the child, the other the 5 in the list, which is not
  // an object. The child's faults count towards the parent's total.
  EXPECT_EQ(r.faults(), 2);
  EXPECT_TRUE(capture.Contains("Levels/L.json.wall: field \"pos\": expected three numbers"));
}
