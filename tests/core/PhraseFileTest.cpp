#include <gtest/gtest.h>

#include "core/PhraseFile.h"

namespace freekick {
namespace {

using Lines = std::vector<std::string>;

TEST(PhraseFileTest, LinesAreCutAtEveryLineBreakAndBlankLinesDoNotCount) {
  EXPECT_EQ(PhraseFile::SplitLines("a|A\r\nb|B\rc|C\nd|D"), (Lines{"a|A", "b|B", "c|C", "d|D"}));
  // A blank line between phrases 3 and 4 is skipped: the next phrase is still id 4.
  Lines lines = PhraseFile::SplitLines("p0|x\np1|x\np2|x\np3|x\n\r\n\np4|x\n");
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[4], "p4|x");
  EXPECT_EQ(PhraseFile::SplitLines("\n\r\n"), Lines{});
  EXPECT_EQ(PhraseFile::SplitLines(" \n"), Lines{" "});
}

TEST(PhraseFileTest, ColumnsDropEmptiesAndTurnLineBreakMarksIntoLineFeeds) {
  EXPECT_EQ(PhraseFile::Columns("label|Hello#NL#world|Hola#NL#mundo"),
            (Lines{"label", "Hello\nworld", "Hola\nmundo"}));
  // The empty column 1 is removed, so the text of column 2 becomes language 1.
  EXPECT_EQ(PhraseFile::Columns("label||Texto"), (Lines{"label", "Texto"}));
  EXPECT_EQ(PhraseFile::Columns("|a||b|"), (Lines{"a", "b"}));
  EXPECT_EQ(PhraseFile::Columns("x|#NL##NL#|#N#NL#"), (Lines{"x", "\n\n", "#N\n"}));
  EXPECT_EQ(PhraseFile::Columns(""), Lines{});
}

TEST(PhraseFileTest, TheFirstLineSaysHowManyLanguagesThereAre) {
  EXPECT_EQ(PhraseFile::MaxLanguageIndex({"id|en|es|ca", "x"}), 3);
  EXPECT_EQ(PhraseFile::MaxLanguageIndex({"id||en|"}), 1);
  EXPECT_EQ(PhraseFile::MaxLanguageIndex({"only"}), 0);
  EXPECT_EQ(PhraseFile::MaxLanguageIndex({}), 0);
}

}  // namespace
}  // namespace freekick
