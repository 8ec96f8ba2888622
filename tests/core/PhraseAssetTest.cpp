/*
 * Checks the shipped phrase data rather than the code that reads it. Every test starts from the
 * file split into lines, where a line's position among the non-blank ones is its phrase id. The
 * tests compare the two languages with each other, the ids the game needs with what is written,
 * and the file with the table in the docs.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "core/PhraseFile.h"
#include "engine/platform/Assets.h"

namespace freekick {
namespace {

// The phrase file the game ships, and its table in docs/phrases.md.
class PhraseAssetTest : public ::testing::Test {
 protected:
  // A fatal failure here makes GoogleTest skip the test body, so the tests can count on at least
  // one line.
  void SetUp() override {
    std::optional<std::string> text = engine::Assets::LoadText("Languages/GameMessages");
    ASSERT_TRUE(text) << "no phrase file under " << engine::Assets::root();
    lines = PhraseFile::SplitLines(*text);
    ASSERT_FALSE(lines.empty());
  }
  // at() throws on an id past the end, so a file that is too short fails the test instead of
  // reading out of bounds.
  std::vector<std::string> Phrase(int id) { return PhraseFile::Columns(lines.at(id)); }
  // Needs at least one column, which a line made only of bars would not give.
  static bool Reserved(const std::vector<std::string>& columns) {
    return columns[0].starts_with("reserved.");
  }

  std::vector<std::string> lines;
};

// The search moves on by one character after a hit, so overlapping matches count too: "#VAR#VAR#"
// holds "#VAR#" twice.
size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST_F(PhraseAssetTest, EveryPhraseHasALabelAndBothLanguagesWithTheSamePlaceholders) {
  EXPECT_EQ(PhraseFile::MaxLanguageIndex(lines), 2);
  for (size_t id = 0; id < lines.size(); ++id) {
    SCOPED_TRACE(testing::Message() << "phrase " << id << ": " << lines[id]);
    // Split by hand: an empty column would be dropped by the reader and shift the Spanish text.
    EXPECT_EQ(Count(lines[id], "|"), 2u);
    const std::vector<std::string> columns = PhraseFile::Columns(lines[id]);
    // Fatal, because columns 1 and 2 are indexed right below.
    ASSERT_EQ(columns.size(), 3u);
    for (const char* mark : {"#VAR#", "#ITEM#", "#AREA#"}) {
      EXPECT_EQ(Count(columns[1], mark), Count(columns[2], mark)) << mark;
    }
    // Columns has already turned each #NL# into a line feed, so the line feeds are what must
    // match.
    EXPECT_EQ(Count(columns[1], "\n"), Count(columns[2], "\n"));
  }
}

TEST_F(PhraseAssetTest, ThePhrasesThatTheGameAsksForAreWritten) {
  std::vector<int> ids = {33, 34, 35, 36, 37, 38, 39, 40, 41,  42, 43,
                          44, 45, 57, 58, 62, 63, 77, 78, 103, 104};
  for (int id = 0; id <= 3; ++id) ids.push_back(id);
  for (int id = 89; id <= 93; ++id) ids.push_back(id);
  // The highest id asked for is 104, which takes at least 105 lines.
  ASSERT_GT(lines.size(), 104u);
  for (int id : ids) EXPECT_FALSE(Reserved(Phrase(id))) << "phrase " << id;
  // Shown with a number put in.
  for (int id : {34, 35, 36, 37, 38, 39, 42, 43, 44, 45}) {
    // Counting the English column is enough, since another test holds the Spanish one to the same
    // number of marks.
    EXPECT_EQ(Count(Phrase(id)[1], "#VAR#"), 1u) << "phrase " << id;
  }
  // Goal areas are themselves put into quest texts.
  for (int id = 89; id <= 93; ++id) EXPECT_EQ(Phrase(id)[1].find('#'), std::string::npos) << "phrase " << id;
}

TEST_F(PhraseAssetTest, TheTableInTheDocsNamesEveryPhraseAsTheFileHasIt) {
  std::ifstream docs(std::string(FREEKICK_SOURCE_DIR) + "/docs/phrases.md");
  ASSERT_TRUE(docs);
  std::map<int, std::string> english;
  std::vector<std::pair<int, int>> ranges;
  // The middle part is greedy, so the second group is the last cell: "| 7 | label | One |" gives 7
  // and "One".
  const std::regex single(R"(^\| (\d+) \| .* \| (.*) \|$)");
  // The two numbers are joined by an en dash; a row with a plain hyphen matches neither pattern
  // and is skipped.
  const std::regex range(R"(^\| (\d+)–(\d+) \| .*\|)");
  std::string row;
  while (std::getline(docs, row)) {
    std::smatch m;
    if (std::regex_match(row, m, single)) {
      english[std::stoi(m[1])] = m[2];
    } else if (std::regex_search(row, m, range)) {
      ranges.emplace_back(std::stoi(m[1]), std::stoi(m[2]));
    }
  }
  for (size_t id = 0; id < lines.size(); ++id) {
    SCOPED_TRACE(testing::Message() << "phrase " << id);
    const std::vector<std::string> columns = Phrase(static_cast<int>(id));
    if (Reserved(columns)) {
      // Both ends belong to the range: a row for 5–8 covers 5 and 8 themselves.
      const bool listed = std::any_of(ranges.begin(), ranges.end(), [&](auto r) {
        return static_cast<int>(id) >= r.first && static_cast<int>(id) <= r.second;
      });
      EXPECT_TRUE(listed) << "a reserved line outside the reserved ranges of the table";
      continue;
    }
    ASSERT_TRUE(english.count(static_cast<int>(id))) << "missing from docs/phrases.md";
    std::string text = columns[1];
    // A table row is a single line, so line feeds are turned back into marks before comparing:
    // "a\nb" becomes "a#NL#b". Searching from the start each time still ends, as the mark contains
    // no line feed.
    for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n'))
      text.replace(at, 1, "#NL#");
    EXPECT_EQ(english[static_cast<int>(id)], text);
  }
}

}  // namespace
}  // namespace freekick
