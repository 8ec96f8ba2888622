#include <gtest/gtest.h>

#include "ads/SheetText.h"

namespace freekick {
namespace {

TEST(SheetTextTest, CellsByRowAndColumnFromOneAndNothingTrimmed) {
  struct Case {
    const char* sheet;
    int column, row;
    const char* value;
  };
  const Case cases[] = {
      {"a\tb\nc\td", 1, 1, "a"},
      {"a\tb\nc\td", 2, 2, "d"},
      {"a\tb\nc\td", 1, 3, ""},  // below the sheet
      {"a\tb\nc\td", 3, 1, ""},  // beside it
      {"a\tb\nc", 2, 2, ""},     // a short row
      {"a\nc\td", 2, 2, ""},     // the first row says how wide the sheet is
      {"a\tb\r\nc\td\r\n", 2, 1, "b\r"},
      {"\t\t\n\tx", 2, 2, "x"},
      {"a\tb\n\nc", 1, 2, ""},  // an empty line is a row
      {"a\tb\n\nc", 1, 3, "c"},
      {"", 1, 1, ""},
      {"a", 0, 1, ""},
      {"a", 1, 0, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SheetText::Cell(c.sheet, c.column, c.row), c.value)
        << c.sheet << " " << c.column << "," << c.row;
  }
  EXPECT_EQ(SheetText::Rows(""), 0);
  EXPECT_EQ(SheetText::Rows("a\tb\nc\td"), 2);
  EXPECT_EQ(SheetText::Rows("a\n"), 2);
}

}  // namespace
}  // namespace freekick
