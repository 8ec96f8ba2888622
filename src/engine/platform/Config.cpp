/*
 * Builds one merged JSON settings object on first use and keeps it for later reads. Section and
 * GetString both go through data(), which compares the current file paths with those behind the
 * kept result and rebuilds when they differ. Override and Reload only drop that result, so the
 * files are read at the next access rather than inside those calls.
 */
#include "engine/platform/Config.h"

#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Files.h"
#include "engine/platform/JsonText.h"

namespace engine {
namespace {
using nlohmann::json;

struct State {
  // Empty means the next data() call has to rebuild.
  std::optional<json> merged;
  std::string source;           // the folders it was read from
  std::vector<json> overrides;  // applied in order, so a null in one removes a key of the files
};

State& S() {
  static State s;
  return s;
}

json ReadShipped(const std::filesystem::path& file) {
  auto text = Files::Read(file);
  if (!text) {
    Log::Warningf("Config file {} not found; using the defaults", file.string());
    return json::object();
  }
  std::optional<json> parsed = JsonText::Parse(*text, file.string());
  if (!parsed || !parsed->is_object()) {
    Log::Warningf("Config file {} is not a JSON object; ignored", file.string());
    return json::object();
  }
  return std::move(*parsed);
}

// The player's own file may hold anything: it is read within the JSON limits and set aside if unusable.
json ReadUser(const std::filesystem::path& file) {
  std::optional<json> parsed = JsonText::ReadDataObject(file);
  return parsed ? std::move(*parsed) : json::object();
}

// Static, so a reader built on a missing section refers to an object that outlives the call.
const json& EmptyObject() {
  static const json empty = json::object();
  return empty;
}
}  // namespace

const json& Config::data() {
  State& s = S();
  const std::filesystem::path shipped = Assets::root() / "config.json";
  const std::filesystem::path user = Files::DataDir() / "config.json";
  const std::string source = shipped.string() + "|" + user.string();
  if (s.merged && s.source == source) return *s.merged;
  s.source = source;
  json merged = ReadShipped(shipped);
  // Shipped {"a":{"x":1,"y":2}} with a user file {"a":{"y":3}} gives {"a":{"x":1,"y":3}}. An
  // unusable user file arrives as an empty object, which changes nothing.
  merged.merge_patch(ReadUser(user));
  // The list survives a change of folders, so the overrides are laid over the new files too.
  for (const json& patch : s.overrides) merged.merge_patch(patch);
  s.merged = std::move(merged);
  return *s.merged;
}

RecordReader Config::Section(std::string_view name) {
  const json& d = data();
  auto it = d.find(std::string(name));
  // Both branches are lvalues, so this binds to the kept object without copying it. A value that
  // is not an object counts as absent.
  const json& section = it != d.end() && it->is_object() ? *it : EmptyObject();
  return RecordReader(section, "config.json " + std::string(name));
}

std::string Config::GetString(std::string_view key, std::string_view defaultValue) {
  const json& d = data();
  auto it = d.find(std::string(key));
  // A number or null under the key is treated like a missing key.
  if (it != d.end() && it->is_string()) return it->get<std::string>();
  Log::Warningf("config.json: no text \"{}\"; using \"{}\"", key, defaultValue);
  return std::string(defaultValue);
}

void Config::Override(const json& patch) {
  State& s = S();
  s.overrides.push_back(patch);
  s.merged.reset();
}

void Config::Reload() {
  State& s = S();
  s.overrides.clear();
  s.merged.reset();
}

}  // namespace engine
