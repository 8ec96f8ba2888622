#pragma once

#include <string>
#include <string_view>

namespace freekick {

// A tab-separated export as the sheet readers see it: rows at each "\n", cells at each "\t", numbered
// from 1, nothing trimmed (a "\r" before a line feed stays in that row's last cell).
class SheetText {
 public:
  // The cell's text; empty outside the sheet. The sheet's width is judged by its first row.
  static std::string Cell(std::string_view sheet, int column, int row);
  // Rows of the text; 0 for the empty text.
  static int Rows(std::string_view sheet);
};

}  // namespace freekick
