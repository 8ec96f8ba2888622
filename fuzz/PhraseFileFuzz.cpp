// Any bytes as a phrase file: cutting it into phrases and columns must never crash, and what comes out
// is what the reader promises: no empty line, no empty column, no separator and no line-break mark left.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/PhraseFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto lines = freekick::PhraseFile::SplitLines(text);
  freekick::PhraseFile::MaxLanguageIndex(lines);
  for (const std::string& line : lines) {
    if (line.empty() || line.find_first_of("\r\n") != std::string::npos) std::abort();
    for (const std::string& column : freekick::PhraseFile::Columns(line)) {
      if (column.empty() || column.find('|') != std::string::npos ||
          column.find("#NL#") != std::string::npos) {
        std::abort();
      }
    }
  }
  return 0;
}
