#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// Limits for any JSON the game did not just write itself. The library copies, merges and prints
// nested values recursively, so a file of a few hundred kilobytes nested deep enough would overflow
// the stack; such text is refused before it is parsed.
class JsonText {
 public:
  static constexpr size_t kMaxBytes = 1u << 20;
  static constexpr int kMaxDepth = 64;

  // Whether no array or object in `text` nests deeper than `maxDepth` (brackets in strings not counted).
  static bool NestingWithin(std::string_view text, int maxDepth = kMaxDepth);
  // The parsed value; empty, with a log line naming `label` and the reason, when the text is too
  // large, nests too deep or is not JSON.
  static std::optional<nlohmann::json> Parse(std::string_view text, std::string_view label,
                                             size_t maxBytes = kMaxBytes);
  // A file of the data folder: absent reads empty quietly; one that cannot be used (too large, too
  // deep, not JSON, not an object, not a file) reads empty too, is logged and is set aside as
  // NAME.corrupt so the next save does not silently replace what the player may want back.
  static std::optional<nlohmann::json> ReadDataObject(const std::filesystem::path& file,
                                                      size_t maxBytes = kMaxBytes);
};

}  // namespace engine
