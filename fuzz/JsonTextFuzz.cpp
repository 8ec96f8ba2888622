// Any bytes as a JSON file the game did not write: within the limits it parses, beyond them it is
// refused, and neither way crashes; what is accepted can be copied, merged and printed.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/platform/JsonText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto parsed = engine::JsonText::Parse(text, "fuzz.json");
  if (!parsed) return 0;
  nlohmann::json merged = nlohmann::json::object();
  if (parsed->is_object()) merged.merge_patch(*parsed);
  const nlohmann::json copy = *parsed;
  (void)copy.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  return 0;
}
