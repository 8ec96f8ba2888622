// Any text as a locale or an address to open: the language mapping and the address check never crash,
// and an accepted address is http or https with something after the scheme and no space or control
// character to confuse the browser.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/platform/Device.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  engine::Device::LanguageFromLocale(text);
  if (!engine::Device::IsOpenableUrl(text)) return 0;
  std::string scheme(text.substr(0, 8));
  for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const size_t rest = scheme.rfind("https://", 0) == 0 ? 8 : scheme.rfind("http://", 0) == 0 ? 7 : 0;
  if (rest == 0 || text.size() <= rest) std::abort();
  for (char c : text) {
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) std::abort();
  }
  return 0;
}
