#include "engine/platform/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {
std::optional<fs::path>& Override() {
  static std::optional<fs::path> dir;
  return dir;
}

fs::path DefaultDataDir() {
  if (const char* d = std::getenv("FREEKICK_DATA_DIR"); d && *d) return d;
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return fs::path(x) / "freekick";
  if (const char* h = std::getenv("HOME"); h && *h) return fs::path(h) / ".local" / "share" / "freekick";
  return fs::current_path() / "freekick-data";
}

bool WriteAll(int fd, std::string_view bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

std::uint64_t g_flushes = 0;
int g_batchDepth = 0;
std::vector<fs::path>& BatchedFolders() {
  static std::vector<fs::path> folders;
  return folders;
}

bool Flush(int fd) {
  ++g_flushes;
  return ::fsync(fd) == 0;
}

void SyncFolderNow(const fs::path& folder) {
  const int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (dfd < 0) return;
  Flush(dfd);
  ::close(dfd);
}

void SyncFolder(const fs::path& folder) {
  if (g_batchDepth == 0) {
    SyncFolderNow(folder);
    return;
  }
  auto& folders = BatchedFolders();
  if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
}
}  // namespace

std::uint64_t Files::flushCount() { return g_flushes; }

Files::Batch::Batch() { ++g_batchDepth; }

Files::Batch::~Batch() {
  if (--g_batchDepth > 0) return;
  std::vector<fs::path> folders;
  folders.swap(BatchedFolders());
  for (const fs::path& folder : folders) SyncFolderNow(folder);
}

fs::path Files::DataDir() {
  fs::path dir = Override().value_or(DefaultDataDir());
  // Every save-store read asks for the folder; it is made once per path, not checked on every call
  // (a write makes its folder again if it has gone).
  static fs::path made;
  if (dir != made) {
    std::error_code ec;
    if (fs::create_directories(dir, ec) || fs::is_directory(dir, ec)) made = dir;
  }
  return dir;
}

void Files::SetDataDir(fs::path dir) { Override() = std::move(dir); }
void Files::ResetDataDir() { Override().reset(); }

bool Files::WriteAtomic(const fs::path& path, std::string_view bytes) {
  static std::atomic<unsigned> counter{0};
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  std::error_code ec;
  fs::create_directories(folder, ec);
  const fs::path temp = folder / ("." + path.filename().string() + ".tmp" + std::to_string(::getpid()) + "-" +
                                  std::to_string(counter++));
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    Log::Errorf("Cannot write {}: {}", path.string(), std::strerror(errno));
    return false;
  }
  const bool ok = WriteAll(fd, bytes) && Flush(fd);
  const int savedErrno = errno;
  ::close(fd);
  if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
    Log::Errorf("Cannot write {}: {}", path.string(), std::strerror(ok ? errno : savedErrno));
    fs::remove(temp, ec);
    return false;
  }
  SyncFolder(folder);
  return true;
}

bool Files::WriteIfChanged(const fs::path& path, std::string_view bytes) {
  if (const std::optional<std::string> now = Read(path); now && *now == bytes) return true;
  return WriteAtomic(path, bytes);
}

std::optional<std::string> Files::Read(const fs::path& path) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  return std::move(ss).str();
}

bool Files::Exists(const fs::path& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

bool Files::Remove(const fs::path& path) {
  std::error_code ec;
  return fs::remove(path, ec);
}

}  // namespace engine
