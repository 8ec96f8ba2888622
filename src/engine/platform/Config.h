#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "engine/platform/RecordReader.h"

namespace engine {

// The game's settings: "config.json" of the assets, then a "config.json" in the data folder laid over
// it (a player's own settings), then the overrides (command line, tests). Objects merge key by key.
// Read lazily, and again when the assets or the data folder change. A missing or malformed file is
// logged and counts as empty.
class Config {
 public:
  static const nlohmann::json& data();
  // A top-level object for typed reads (empty when absent). Valid until the next Override or Reload.
  static RecordReader Section(std::string_view name);
  static std::string GetString(std::string_view key, std::string_view defaultValue);

  // Lays `patch` over the settings (a JSON merge patch: null removes a key).
  static void Override(const nlohmann::json& patch);
  // Reads the files again and drops the overrides.
  static void Reload();
};

}  // namespace engine
