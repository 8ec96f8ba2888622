// Any bytes as the text of a save-store file: parsing must never crash, a parsed integer must be the one
// its decimal form gives back, and a flag must not depend on case or on white space around it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/SerializationManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using freekick::SerializationManager;
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (auto value = SerializationManager::ParseInt(text)) {
    if (SerializationManager::ParseInt(std::to_string(*value)) != value) std::abort();
  }
  std::string upper = text;
  for (char& c : upper) c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  const auto flag = SerializationManager::ParseBool(text);
  if (SerializationManager::ParseBool(" \t" + upper + "\r\n") != flag) std::abort();
  return 0;
}
