/*
 * Cuts phrase text into lines and lines into columns, both through one splitter that drops empty
 * parts.
 */
#include "core/PhraseFile.h"

namespace freekick {
namespace {

std::vector<std::string> NonEmptyParts(std::string_view text, std::string_view separators) {
  std::vector<std::string> parts;
  while (!text.empty()) {
    size_t end = text.find_first_of(separators);
    std::string_view part = text.substr(0, end);
    if (!part.empty()) parts.emplace_back(part);
    // Needed to end the loop: npos + 1 wraps to 0, so nothing would be removed.
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return parts;
}

}  // namespace

std::vector<std::string> PhraseFile::SplitLines(std::string_view text) {
  // The empty part between the two characters of a "\r\n" is dropped, so such files gain no blank
  // phrases.
  return NonEmptyParts(text, "\r\n");
}

std::vector<std::string> PhraseFile::Columns(std::string_view line) {
  std::string text;
  text.reserve(line.size());
  constexpr std::string_view kLineBreak = "#NL#";
  for (size_t at = 0; at < line.size();) {
    // Near the end substr returns fewer characters, so a trailing "#NL" is kept as text.
    if (line.substr(at, kLineBreak.size()) == kLineBreak) {
      text += '\n';
      at += kLineBreak.size();
    } else {
      text += line[at++];
    }
  }
  return NonEmptyParts(text, "|");
}

int PhraseFile::MaxLanguageIndex(const std::vector<std::string>& lines) {
  if (lines.empty()) return 0;
  return static_cast<int>(NonEmptyParts(lines.front(), "|").size()) - 1;
}

}  // namespace freekick
