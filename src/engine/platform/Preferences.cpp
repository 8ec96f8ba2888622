/*
 * Keeps typed key-value pairs in one in-memory JSON document and mirrors it to a file. Every
 * access goes through Data(), which loads the document on first use and again when the data folder
 * has changed. Setters and deletions edit memory first and then call Save, which writes at once
 * or, inside an open batch, once at its close. Getters check the stored type and fall back to the
 * caller's default.
 */
#include "engine/platform/Preferences.h"

#include <nlohmann/json.hpp>

#include <optional>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/JsonText.h"

namespace engine {
namespace {

using nlohmann::json;

struct Store {
  std::optional<json> data;  // {"ints": {...}, "floats": {...}, "strings": {...}}
  std::filesystem::path file;
  bool pending = false;  // changed inside an open Files::Batch, written when it closes
};

Store& S() {
  static Store s;
  return s;
}

json& Data() {
  Store& s = S();
  const auto file = Files::DataDir() / "preferences.json";
  // The path is compared on each call, so after SetDataDir the next access loads the other
  // folder's file.
  if (s.data && s.file == file) return *s.data;
  s.file = file;
  // The three sections exist from here on whatever the file holds; the other methods index them
  // without checking.
  s.data = json{{"ints", json::object()}, {"floats", json::object()}, {"strings", json::object()}};
  if (auto parsed = JsonText::ReadDataObject(file)) {
    for (const char* kind : {"ints", "floats", "strings"}) {
      // Sections are taken one by one: if "ints" is a list, it stays empty while valid "floats"
      // and "strings" are kept.
      if (parsed->contains(kind) && (*parsed)[kind].is_object()) (*s.data)[kind] = std::move((*parsed)[kind]);
    }
  }
  return *s.data;
}

// Compact: indentation would multiply the size of whatever nesting a hand-edited file carried.
void WriteNow() {
  S().pending = false;
  // Data() has to run before S().file is used, since it is what sets the path. The replace handler
  // swaps invalid UTF-8 for a substitute character, where the default would throw.
  const std::string text = Data().dump(-1, ' ', false, json::error_handler_t::replace);
  Files::WriteIfChanged(S().file, text);
}

// Reads come from memory, so inside a batch (a frame of the app) the file is written once, at its end:
// a first start sets dozens of keys and would otherwise rewrite and flush the file for each.
void Save() {
  if (!Files::Batch::open()) {
    WriteNow();
    return;
  }
  if (S().pending) return;
  S().pending = true;
  Files::Batch::AtClose(&WriteNow);
}

// Keeps a key in one section at most: SetInt("a", 1) followed by SetFloat("a", 2) leaves "a" only
// in floats. Erasing a missing key does nothing.
void EraseOtherKinds(json& d, const std::string& key, const char* keep) {
  for (const char* kind : {"ints", "floats", "strings"}) {
    if (std::string_view(kind) != keep) d[kind].erase(key);
  }
}

}  // namespace

int Preferences::GetInt(std::string_view key, int defaultValue) {
  const json& ints = Data()["ints"];
  auto it = ints.find(std::string(key));
  return it != ints.end() && it->is_number_integer() ? it->get<int>() : defaultValue;
}

void Preferences::SetInt(std::string_view key, int value) {
  json& d = Data();
  EraseOtherKinds(d, std::string(key), "ints");
  d["ints"][std::string(key)] = value;
  Save();
}

float Preferences::GetFloat(std::string_view key, float defaultValue) {
  const json& floats = Data()["floats"];
  auto it = floats.find(std::string(key));
  return it != floats.end() && it->is_number() ? it->get<float>() : defaultValue;
}

void Preferences::SetFloat(std::string_view key, float value) {
  json& d = Data();
  EraseOtherKinds(d, std::string(key), "floats");
  d["floats"][std::string(key)] = value;
  Save();
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
  const json& strings = Data()["strings"];
  auto it = strings.find(std::string(key));
  return it != strings.end() && it->is_string() ? it->get<std::string>() : std::string(defaultValue);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
  json& d = Data();
  EraseOtherKinds(d, std::string(key), "strings");
  d["strings"][std::string(key)] = std::string(value);
  Save();
}

bool Preferences::HasKey(std::string_view key) {
  // Indexing a const json with a missing name is undefined, so this relies on Data() having
  // created all three sections.
  const json& d = Data();
  const std::string k(key);
  return d["ints"].contains(k) || d["floats"].contains(k) || d["strings"].contains(k);
}

void Preferences::DeleteKey(std::string_view key) {
  // An empty keep matches no section, so the key goes from all three.
  EraseOtherKinds(Data(), std::string(key), "");
  Save();
}

void Preferences::DeleteAll() {
  Data() = json{{"ints", json::object()}, {"floats", json::object()}, {"strings", json::object()}};
  Save();
}

void Preferences::Reload() {
  // Changes waiting for the batch to close exist only in memory; dropping the document first would
  // lose them.
  if (S().pending) WriteNow();
  S().data.reset();
}

}  // namespace engine
