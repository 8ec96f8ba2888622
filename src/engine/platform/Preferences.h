#pragma once

#include <string>
#include <string_view>

namespace engine {

// The persistent key-value store of typed integers, floats and texts. All keys live in one file,
// "preferences.json" in the data folder, rewritten atomically on every change, so a value set is a
// value kept. A key holds one type; reading it as another type gives the default.
class Preferences {
 public:
  static int GetInt(std::string_view key, int defaultValue = 0);
  static void SetInt(std::string_view key, int value);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static void SetFloat(std::string_view key, float value);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  // Forgets what was read, so the next access reads the file again (a restart, in tests).
  static void Reload();
};

}  // namespace engine
