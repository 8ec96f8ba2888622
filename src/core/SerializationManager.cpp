#include "core/SerializationManager.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace freekick {
namespace {

constexpr std::string_view kExtension = ".dat";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// No value the game stores comes near this; a larger file is not the game's and is not read.
constexpr size_t kMaxValueBytes = 1u << 20;

// Keys reach the log escaped, so a refused key with a NUL or a line break stays one readable line.
std::string Printable(std::string_view key) {
  std::string out;
  for (unsigned char c : key) {
    if (c >= 0x20 && c != 0x7F && c != '\\') {
      out += static_cast<char>(c);
    } else {
      out += fmt::format("\\x{:02x}", c);
    }
  }
  return out;
}

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
    char y = b[i] >= 'A' && b[i] <= 'Z' ? static_cast<char>(b[i] - 'A' + 'a') : b[i];
    if (x != y) return false;
  }
  return true;
}

}  // namespace

bool SerializationManager::IsSafeKey(std::string_view key) {
  if (key.empty()) return false;
  if (key.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos) return false;
  if (key.find("..") != std::string_view::npos) return false;
  return engine::Files::FitsFileNameLimit(std::string(key) + std::string(kExtension));
}

std::filesystem::path SerializationManager::PathOf(std::string_view key) {
  if (!IsSafeKey(key)) return {};
  std::string name(key);
  name += kExtension;
  return engine::Files::DataDir() / name;
}

std::optional<int32_t> SerializationManager::ParseInt(std::string_view text) {
  text = Trim(text);
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return std::nullopt;
  }
  int32_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

std::optional<bool> SerializationManager::ParseBool(std::string_view text) {
  text = Trim(text);
  if (EqualsIgnoringCase(text, "true")) return true;
  if (EqualsIgnoringCase(text, "false")) return false;
  return std::nullopt;
}

void SerializationManager::WriteText(std::string_view key, std::string_view text) {
  std::filesystem::path path = PathOf(key);
  if (path.empty()) {
    engine::Log::Warningf("Save store: refused key \"{}\"; nothing written", Printable(key));
    return;
  }
  engine::Files::WriteIfChanged(path, text);
}

std::optional<std::string> SerializationManager::ReadText(std::string_view key) {
  std::filesystem::path path = PathOf(key);
  if (path.empty()) {
    engine::Log::Warningf("Save store: refused key \"{}\"; reading the default", Printable(key));
    return std::nullopt;
  }
  std::optional<std::string> text = engine::Files::Read(path, kMaxValueBytes);
  if (text && text->starts_with(kByteOrderMark)) text->erase(0, kByteOrderMark.size());
  return text;
}

void SerializationManager::SaveFile(std::string_view key, std::string_view text) {
  WriteText(key, text);
}

void SerializationManager::SaveFile(std::string_view key, int32_t value) {
  WriteText(key, std::to_string(value));
}

void SerializationManager::SaveFile(std::string_view key, bool value) {
  WriteText(key, value ? "True" : "False");
}

template <class T>
T SerializationManager::ReadParsed(std::string_view key, T defaultValue,
                                   std::optional<T> (*parse)(std::string_view), std::string_view what) {
  std::optional<std::string> text = ReadText(key);
  if (!text) return defaultValue;
  if (std::optional<T> value = parse(*text)) return *value;
  engine::Log::Warningf("Save store: \"{}\" does not hold {}; reading the default", Printable(key), what);
  return defaultValue;
}

std::string SerializationManager::ReadFileString(std::string_view key, std::string_view defaultValue) {
  std::optional<std::string> text = ReadText(key);
  return text ? *text : std::string(defaultValue);
}

int32_t SerializationManager::ReadFileInt(std::string_view key, int32_t defaultValue) {
  return ReadParsed(key, defaultValue, ParseInt, "an integer");
}

bool SerializationManager::ReadFileBool(std::string_view key, bool defaultValue) {
  return ReadParsed(key, defaultValue, ParseBool, "a flag");
}

}  // namespace freekick
