/*
 * Lets a scenario read and change balances, save files and preferences by name. Each query pairs a
 * getter, which gives no answer for a missing value, with a setter, which returns false when it
 * refuses the text. Balances go through GuiManager's own functions, saves through
 * SerializationManager, and preferences through a type check that keeps a key's type stable.
 */
#include "app/CoreQueries.h"

#include <spdlog/fmt/fmt.h>

#include <charconv>
#include <climits>

#include "app/ScenarioRunner.h"
#include "core/GuiManager.h"
#include "core/SerializationManager.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"

namespace freekick {
namespace {

// The stored text of a key; nothing when the key was never written.
std::optional<std::string> SavedText(const std::string& key) {
  const std::filesystem::path file = SerializationManager::PathOf(key);
  // A key without a usable path is treated like one without a file. A file that exists but is
  // empty still answers, with the empty text.
  if (file.empty() || !engine::Files::Exists(file)) return std::nullopt;
  return SerializationManager::ReadFileString(key, "");
}

enum class PrefKind { None, Int, Float, Text };

// The preferences store keeps one type per key; a read as another type gives the default, so two
// different defaults tell the types apart.
PrefKind KindOf(const std::string& key) {
  if (!engine::Preferences::HasKey(key)) return PrefKind::None;
  // A stored int 5 comes back as 5 from both reads, so they match. For a float or a text each read
  // returns its own default, and the two differ.
  if (engine::Preferences::GetInt(key, INT_MIN) == engine::Preferences::GetInt(key, INT_MAX))
    return PrefKind::Int;
  if (engine::Preferences::GetFloat(key, -1.0f) == engine::Preferences::GetFloat(key, 1.0f))
    return PrefKind::Float;
  return PrefKind::Text;
}

std::optional<float> ParseFloat(const std::string& text) {
  float value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must fill the whole text: "1.5" passes, "1.5x" and the empty text do not.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

std::optional<std::string> GetPref(const std::string& key) {
  switch (KindOf(key)) {
    case PrefKind::None:
      return std::nullopt;
    case PrefKind::Int:
      return std::to_string(engine::Preferences::GetInt(key));
    case PrefKind::Float:
      // fmt writes the shortest text that reads back as the same float: 0.1 gives "0.1", where
      // std::to_string would give "0.100000".
      return fmt::format("{}", engine::Preferences::GetFloat(key));
    case PrefKind::Text:
      return engine::Preferences::GetString(key);
  }
  return std::nullopt;
}

// A key keeps the type it has; a new key takes the type its value reads as.
bool SetPref(const std::string& key, const std::string& value) {
  PrefKind kind = KindOf(key);
  if (kind == PrefKind::None) {
    // Int is tried first because "5" would also read as a float. So "5" makes an int key, "0.5" a
    // float key and "abc" a text key.
    kind = SerializationManager::ParseInt(value) ? PrefKind::Int
           : ParseFloat(value)                   ? PrefKind::Float
                                                 : PrefKind::Text;
  }
  switch (kind) {
    case PrefKind::Int:
      // "1.5" for an int key is refused and the old value stays.
      if (auto number = SerializationManager::ParseInt(value)) {
        engine::Preferences::SetInt(key, *number);
        return true;
      }
      return false;
    case PrefKind::Float:
      // A whole number is fine here: "2" for a float key is stored as 2.0.
      if (auto number = ParseFloat(value)) {
        engine::Preferences::SetFloat(key, *number);
        return true;
      }
      return false;
    case PrefKind::Text:
    // None has been replaced by a real kind above; it is listed to complete the switch.
    case PrefKind::None:
      engine::Preferences::SetString(key, value);
      return true;
  }
  return false;
}

}  // namespace

// Builds a query from a plain getter and setter pair, so each currency needs just one line of
// registration.
ScenarioRunner::Query Balance(int (*get)(), void (*set)(int)) {
  return {false, [get](const std::string&) -> std::optional<std::string> { return std::to_string(get()); },
          [set](const std::string&, const std::string& value) {
            std::optional<int32_t> number = SerializationManager::ParseInt(value);
            // Text that is no integer leaves the balance untouched, and the false returned below
            // reports it.
            if (number) set(*number);
            return number.has_value();
          }};
}

void RegisterCoreQueries() {
  ScenarioRunner::RegisterQuery("coins", Balance(GuiManager::coins, GuiManager::SetCoins));
  ScenarioRunner::RegisterQuery("hardCoins", Balance(GuiManager::hardCoins, GuiManager::SetHardCoins));
  ScenarioRunner::RegisterQuery("lives", Balance(GuiManager::lives, GuiManager::SetLives));
  ScenarioRunner::RegisterQuery("save",
                                {true, SavedText, [](const std::string& key, const std::string& value) {
                                   // The key comes from the scenario and selects a file, so it is
                                   // checked before anything is written.
                                   if (!SerializationManager::IsSafeKey(key)) return false;
                                   SerializationManager::SaveFile(key, value);
                                   return true;
                                 }});
  ScenarioRunner::RegisterQuery("pref", {true, GetPref, SetPref});
}

}  // namespace freekick
