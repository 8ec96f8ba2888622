#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace freekick {

// The phrase file's format. A phrase is one non-empty line; its id is its position among the non-empty
// lines. A line is a row of "|"-separated columns: column 0 is a label, columns 1, 2, ... are the
// languages in the order of their ids. Empty columns are dropped before a language is picked, so an
// empty column shifts the later languages one place to the left.
class PhraseFile {
 public:
  // Cut at every carriage return and every line feed; empty lines are dropped.
  static std::vector<std::string> SplitLines(std::string_view text);
  // The non-empty columns of a line, with every "#NL#" turned into a line feed.
  static std::vector<std::string> Columns(std::string_view line);
  // The highest language id the file offers: the non-empty columns of its first line, less the label.
  static int MaxLanguageIndex(const std::vector<std::string>& lines);
};

}  // namespace freekick
