/*
 * Finds cells by splitting the text again on each call; no parsed table is kept, so the caller's
 * text is the only state.
 */
#include "ads/SheetText.h"

#include <vector>

namespace freekick {
namespace {

// Keeps empty parts: "a\t\tb" gives three, and the empty text gives one empty part. The parts are
// views into `text` and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find(separator, start);
    if (end == std::string_view::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

}  // namespace

std::string SheetText::Cell(std::string_view sheet, int column, int row) {
  if (sheet.empty() || column < 1 || row < 1) return {};
  const std::vector<std::string_view> rows = Split(sheet, '\n');
  if (static_cast<int>(rows.size()) < row) return {};
  // With three cells in row 1, column 4 is empty even where a later row has text there.
  if (static_cast<int>(Split(rows[0], '\t').size()) < column) return {};
  const std::vector<std::string_view> cells = Split(rows[static_cast<size_t>(row) - 1], '\t');
  if (static_cast<int>(cells.size()) < column) return {};
  return std::string(cells[static_cast<size_t>(column) - 1]);
}

int SheetText::Rows(std::string_view sheet) {
  if (sheet.empty()) return 0;
  // A closing line feed counts one more, empty row: "a\nb\n" has 3.
  int rows = 1;
  for (char c : sheet) rows += c == '\n';
  return rows;
}

}  // namespace freekick
