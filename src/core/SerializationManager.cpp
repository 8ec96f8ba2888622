#include "core/SerializationManager.h"

#include <charconv>
#include <unordered_map>
#include <unordered_set>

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

struct KeyHash {
  using is_transparent = void;
  size_t operator()(std::string_view key) const { return std::hash<std::string_view>()(key); }
};

// The text of each key read or written in `folder` (the file's exact bytes); nothing for a key that
// has no file. Once the folder is `listed`, a key in neither `texts` nor `askFile` has no file.
struct Copies {
  std::filesystem::path folder;
  std::unordered_map<std::string, std::optional<std::string>, KeyHash, std::equal_to<>> texts;
  // Keys whose file is there but is not kept (refused, marked, or its write failed): read each time.
  std::unordered_set<std::string, KeyHash, std::equal_to<>> askFile;
  bool listed = false;
  unsigned generation = 0;  // of the copies: a listing begun before a Clear is not finished after it

  void Clear() {
    texts.clear();
    askFile.clear();
    listed = false;
    ++generation;
  }
};

Copies& Store() {
  static Copies copies;
  return copies;
}

// The copies of the current data folder; those of a folder given up are dropped.
Copies& CopiesOf(const std::filesystem::path& folder) {
  Copies& copies = Store();
  if (copies.folder != folder) {
    copies.Clear();
    copies.folder = folder;
  }
  return copies;
}

}  // namespace

bool SerializationManager::IsSafeKey(std::string_view key) {
  if (key.empty()) return false;
  if (key.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos) return false;
  if (key.find("..") != std::string_view::npos) return false;
  return engine::Files::FitsFileNameLimit(std::string(key) + std::string(kExtension));
}

std::string SerializationManager::FileName(std::string_view key) {
  std::string name(key);
  name += kExtension;
  return name;
}

std::filesystem::path SerializationManager::PathOf(std::string_view key) {
  if (!IsSafeKey(key)) return {};
  return engine::Files::DataDir() / FileName(key);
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
  if (!IsSafeKey(key)) {
    engine::Log::Warningf("Save store: refused key \"{}\"; nothing written", Printable(key));
    return;
  }
  // The folder is asked for once: building its path costs more than the rest of a kept read.
  Copies& copies = CopiesOf(engine::Files::DataDir());
  const std::filesystem::path path = copies.folder / FileName(key);
  auto known = copies.texts.find(key);
  // A copy is the file's content: the same value is not written, and another needs no look at the file.
  if (known != copies.texts.end() && known->second == text) return;
  const bool written = known != copies.texts.end() ? engine::Files::WriteAtomic(path, text)
                                                   : engine::Files::WriteIfChanged(path, text);
  // A value that begins with a byte-order mark reads back without it, from the file.
  if (!written || text.starts_with(kByteOrderMark)) {
    if (known != copies.texts.end()) copies.texts.erase(known);
    copies.askFile.emplace(key);
    return;
  }
  if (known != copies.texts.end()) {
    known->second = std::string(text);
  } else {
    copies.texts.emplace(std::string(key), std::string(text));
  }
}

std::optional<std::string> SerializationManager::ReadText(std::string_view key) {
  // Only a key that passed the checks below has a copy.
  Copies& copies = CopiesOf(engine::Files::DataDir());
  if (auto known = copies.texts.find(key); known != copies.texts.end()) return known->second;
  if (!IsSafeKey(key)) {
    engine::Log::Warningf("Save store: refused key \"{}\"; reading the default", Printable(key));
    return std::nullopt;
  }
  if (copies.listed && !copies.askFile.contains(key)) {
    copies.texts.emplace(std::string(key), std::nullopt);
    return std::nullopt;
  }
  const std::filesystem::path path = copies.folder / FileName(key);
  std::optional<std::string> text = engine::Files::Read(path, kMaxValueBytes);
  // A copy holds the file's exact bytes, so a write of the same value can skip the file. A file with a
  // byte-order mark (written by something else) is read each time; so is something there that reads
  // as nothing (a file too large, a folder), refused on each read as it always was.
  if (text && text->starts_with(kByteOrderMark)) {
    text->erase(0, kByteOrderMark.size());
  } else if (text || !engine::Files::Exists(path)) {
    copies.texts.emplace(std::string(key), text);
  }
  return text;
}

void SerializationManager::Forget() {
  Store().Clear();
}

void SerializationManager::Preload(const std::function<void()>& between) {
  const std::filesystem::path folder = engine::Files::DataDir();
  Copies& copies = CopiesOf(folder);
  if (copies.listed) return;
  const unsigned generation = copies.generation;
  std::error_code error;
  std::filesystem::directory_iterator entry(folder, error);
  for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
    const std::filesystem::path& file = entry->path();
    if (file.extension() != kExtension) continue;
    std::string key = file.stem().string();
    if (!IsSafeKey(key) || copies.texts.contains(key) || copies.askFile.contains(key)) continue;
    // What a read would refuse is left for each read to refuse, with its log line.
    std::error_code asked;
    if (!entry->is_regular_file(asked) || entry->file_size(asked) > kMaxValueBytes || asked) {
      copies.askFile.emplace(std::move(key));
      continue;
    }
    std::optional<std::string> text = engine::Files::Read(file, kMaxValueBytes);
    if (!text || text->starts_with(kByteOrderMark)) {
      copies.askFile.emplace(std::move(key));
    } else {
      copies.texts.emplace(std::move(key), std::move(text));
    }
    if (between) {
      between();
      // The game went on meanwhile; it may have moved to another folder or dropped the copies.
      if (engine::Files::DataDir() != folder || copies.generation != generation) return;
    }
  }
  // A listing cut short by an error leaves every key not read to its file.
  if (!error) copies.listed = true;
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
