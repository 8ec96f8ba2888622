#include "core/SerializationManager.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>

#include "engine/core/Log.h"

namespace freekick {
namespace {

constexpr std::string_view kExtension = ".dat";
constexpr std::string_view kTemporary = ".tmp";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::filesystem::path& Folder() {
  static std::filesystem::path folder;
  return folder;
}

std::filesystem::path PlatformDataFolder() {
  if (const char* dir = std::getenv("FREEKICK_DATA_DIR"); dir && *dir) return dir;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return std::filesystem::path(xdg) / "freekick";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "freekick";
  return "freekick-data";
}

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

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) {
      errno = EIO;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

int OpenTemporary(const std::filesystem::path& path) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd >= 0 || errno != ENOENT) return fd;
  // The folder itself is missing: a fresh install writes its first key.
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  return ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
}

// The rename is on disk only once the folder is synced; until then a power cut may bring back the old
// value, which is allowed, but never a torn one.
void SyncFolder(const std::filesystem::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

void SerializationManager::SetDataFolder(const std::filesystem::path& folder) {
  Folder() = folder;
}

const std::filesystem::path& SerializationManager::dataFolder() {
  if (Folder().empty()) Folder() = PlatformDataFolder();
  return Folder();
}

bool SerializationManager::IsSafeKey(std::string_view key) {
  if (key.empty()) return false;
  if (key.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos) return false;
  return key.find("..") == std::string_view::npos;
}

std::filesystem::path SerializationManager::PathOf(std::string_view key) {
  if (!IsSafeKey(key)) return {};
  std::string name(key);
  name += kExtension;
  return dataFolder() / name;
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
  std::filesystem::path temporary = path;
  temporary += std::string(kTemporary);

  int fd = OpenTemporary(temporary);
  int error = fd < 0 ? errno : 0;
  if (!error && !(WriteAll(fd, text) && ::fsync(fd) == 0)) error = errno;
  if (fd >= 0 && ::close(fd) != 0 && !error) error = errno;
  if (!error && ::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
  if (error) {
    if (fd >= 0) ::unlink(temporary.c_str());
    engine::Log::Errorf("Save store: cannot write \"{}\": {}", Printable(key), std::strerror(error));
    return;
  }
  SyncFolder(path.parent_path());
}

std::optional<std::string> SerializationManager::ReadText(std::string_view key) {
  std::filesystem::path path = PathOf(key);
  if (path.empty()) {
    engine::Log::Warningf("Save store: refused key \"{}\"; reading the default", Printable(key));
    return std::nullopt;
  }
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno != ENOENT) {
      engine::Log::Errorf("Save store: cannot read \"{}\": {}", Printable(key), std::strerror(errno));
    }
    return std::nullopt;
  }
  std::string text;
  char buffer[4096];
  bool failed = false;
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) failed = true;
    if (n <= 0) break;
    text.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  if (failed) {
    engine::Log::Errorf("Save store: cannot read \"{}\"", Printable(key));
    return std::nullopt;
  }
  if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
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
