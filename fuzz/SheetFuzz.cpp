// The tab-separated sheets: any bytes, any cell, and the house-advert list built from the columns.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ads/AdsVarlopReader.h"
#include "ads/SheetReader.h"
#include "ads/SheetText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const int column = data[0] % 16 - 1;
  const int row = data[1] % 64 - 1;
  const std::string_view sheet(reinterpret_cast<const char*>(data + 2), size - 2);
  const std::string cell = freekick::SheetText::Cell(sheet, column, row);
  if (cell.size() > sheet.size()) __builtin_trap();
  freekick::SheetText::Rows(sheet);
  freekick::SheetReader::ParseInt(cell);
  freekick::SheetReader::ParseFloat(cell);

  // Columns 3, 8 and 10 from row 2 down, as the house-advert reader takes them.
  std::vector<std::string> values, textures, urls;
  for (int r = 2; r < 40; ++r) {
    values.push_back(freekick::SheetText::Cell(sheet, 3, r));
    textures.push_back(freekick::SheetText::Cell(sheet, 8, r));
    urls.push_back(freekick::SheetText::Cell(sheet, 10, r));
  }
  const auto list = freekick::AdsVarlopReader::BuildList(values, textures, urls, "com.freekick.game");
  for (const auto& ad : list) {
    if (ad.url == "null" || ad.url.find("com.freekick.game") != std::string::npos) __builtin_trap();
  }
  return 0;
}
