#include "engine/platform/Files.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <set>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/FileWriter.h"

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

// A descriptor of a regular file (through links) and its status, or -1. Non-blocking, so a pipe
// planted under the name cannot hold the game at start-up.
int OpenRegular(const fs::path& path, struct stat& st) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return -1;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return -1;
  }
  return fd;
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

constexpr std::string_view kTempMark = ".tmp-";
constexpr size_t kTempSuffix = 6;  // the XXXXXX that mkostemp fills
constexpr size_t kNameMax = NAME_MAX;

std::string TempTemplate(const std::string& fileName) {
  return "." + fileName + std::string(kTempMark) + std::string(kTempSuffix, 'X');
}

bool AllOf(std::string_view s, int (*test)(int)) {
  return !s.empty() &&
         std::all_of(s.begin(), s.end(), [test](char c) { return test(static_cast<unsigned char>(c)) != 0; });
}

// ".NAME.tmp-XXXXXX" as WriteAtomic makes them, or the older ".NAME.tmpPID-N".
bool IsTempName(std::string_view name) {
  if (name.size() < 2 || name[0] != '.') return false;
  const size_t mark = name.rfind(".tmp");
  if (mark == std::string_view::npos || mark < 2) return false;
  const std::string_view tail = name.substr(mark + 4);
  if (tail.size() == 1 + kTempSuffix && tail[0] == '-') return AllOf(tail.substr(1), isalnum);
  const size_t dash = tail.find('-');
  return dash != std::string_view::npos && AllOf(tail.substr(0, dash), isdigit) &&
         AllOf(tail.substr(dash + 1), isdigit);
}

// The batch is the calling thread's (the frame's); only the writer's jobs run elsewhere.
int g_batchDepth = 0;
std::vector<fs::path>& BatchedFolders() {
  static std::vector<fs::path> folders;
  return folders;
}

std::vector<void (*)()>& BatchedWrites() {
  static std::vector<void (*)()> writes;
  return writes;
}

// Counted by whichever thread flushes: the writer's, behind the frame.
std::atomic<std::uint64_t> g_flushes{0};

bool Flush(int fd) {
  g_flushes.fetch_add(1);
  return ::fsync(fd) == 0;
}

void SyncFolderNow(const fs::path& folder) {
  const int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (dfd < 0) return;
  Flush(dfd);
  ::close(dfd);
}

void DeferFolderSync(const fs::path& folder) {
  auto& folders = BatchedFolders();
  if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
}

fs::path FolderOf(const fs::path& path) {
  return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

// The temporary file, its flush and the rename; the folder's flush is the caller's.
bool ReplaceFile(const fs::path& path, std::string_view bytes) {
  const fs::path folder = FolderOf(path);
  std::error_code ec;
  fs::create_directories(folder, ec);
  // mkostemp creates the file with O_CREAT | O_EXCL: an existing name (a planted link included)
  // makes it pick another instead of opening it.
  std::string temp = (folder / TempTemplate(path.filename().string())).string();
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) {
    Log::Errorf("Cannot write {}: {}", path.string(), std::strerror(errno));
    return false;
  }
  const bool ok = WriteAll(fd, bytes) && Flush(fd);
  const int savedErrno = errno;
  ::close(fd);
  if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
    // Said once per file: a folder standing where a save belongs would otherwise fill the log. Only
    // one thread writes at a time (the writer while it runs, else the caller), so the set is not shared.
    static std::set<std::string> reported;
    if (reported.insert(path.string()).second) {
      Log::Errorf("Cannot write {}: {}", path.string(), std::strerror(ok ? errno : savedErrno));
    }
    fs::remove(temp, ec);
    return false;
  }
  return true;
}

void RunJob(const FileWriter::Job& job) {
  switch (job.kind) {
    case FileWriter::Job::Kind::Write:
      if (ReplaceFile(job.path, job.bytes) && job.syncFolder) SyncFolderNow(FolderOf(job.path));
      break;
    case FileWriter::Job::Kind::SyncFolder:
      SyncFolderNow(job.path);
      break;
    case FileWriter::Job::Kind::Remove: {
      std::error_code ec;
      fs::remove(job.path, ec);
      break;
    }
  }
}

void SyncFolder(const fs::path& folder) {
  if (g_batchDepth == 0) {
    SyncFolderNow(folder);
  } else {
    DeferFolderSync(folder);
  }
}
}  // namespace

std::uint64_t Files::flushCount() { return g_flushes.load(); }

void Files::SetWriteBehind(bool on) {
  if (on) {
    FileWriter::Get().Start(&RunJob);
  } else {
    FileWriter::Get().Stop();
  }
}

bool Files::writeBehind() { return FileWriter::Get().running(); }
void Files::Drain() { FileWriter::Get().Drain(); }
bool Files::Pending(const fs::path& path) { return FileWriter::Get().Newest(path).has_value(); }
void Files::HoldWriter() { FileWriter::Get().Hold(); }
void Files::ReleaseWriter(size_t jobs) { FileWriter::Get().Release(jobs); }
size_t Files::queuedJobs() { return FileWriter::Get().queued(); }

Files::Batch::Batch() { ++g_batchDepth; }

bool Files::Batch::open() { return g_batchDepth > 0; }

void Files::Batch::AtClose(void (*write)()) {
  auto& writes = BatchedWrites();
  if (std::find(writes.begin(), writes.end(), write) == writes.end()) writes.push_back(write);
}

Files::Batch::~Batch() {
  if (g_batchDepth > 1) {
    --g_batchDepth;
    return;
  }
  // Still open while the deferred writes run, so their folders join the one flush below.
  std::vector<void (*)()> writes;
  writes.swap(BatchedWrites());
  for (void (*write)() : writes) write();
  --g_batchDepth;
  std::vector<fs::path> folders;
  folders.swap(BatchedFolders());
  FileWriter& writer = FileWriter::Get();
  for (const fs::path& folder : folders) {
    if (writer.running()) {
      writer.Push({FileWriter::Job::Kind::SyncFolder, folder, {}, false});
    } else {
      SyncFolderNow(folder);
    }
  }
}

fs::path Files::DataDir() {
  // value_or would work the default out (the environment read, a path built) on every call.
  const std::optional<fs::path>& chosen = Override();
  fs::path dir = chosen ? *chosen : DefaultDataDir();
  // Every save-store read asks for the folder; it is made once per path, not checked on every call
  // (a write makes its folder again if it has gone).
  static fs::path made;
  if (dir != made) {
    std::error_code ec;
    if (fs::create_directories(dir, ec) || fs::is_directory(dir, ec)) made = dir;
  }
  return dir;
}

// The queued writes name their folder in full, but a folder given up may be deleted next (a scratch
// folder is), and the writer would make it again.
void Files::SetDataDir(fs::path dir) {
  Drain();
  Override() = std::move(dir);
}
void Files::ResetDataDir() {
  Drain();
  Override().reset();
}

bool Files::FitsFileNameLimit(std::string_view fileName) {
  return !fileName.empty() && TempTemplate(std::string(fileName)).size() <= kNameMax;
}

bool Files::WriteAtomic(const fs::path& path, std::string_view bytes) {
  if (!FitsFileNameLimit(path.filename().string())) {
    Log::Errorf("Cannot write {}: the name is too long", path.string());
    return false;
  }
  const fs::path folder = FolderOf(path);
  if (FileWriter& writer = FileWriter::Get(); writer.running()) {
    const bool batched = g_batchDepth > 0;
    if (batched) DeferFolderSync(folder);
    writer.Push({FileWriter::Job::Kind::Write, path, std::string(bytes), !batched});
    return true;
  }
  if (!ReplaceFile(path, bytes)) return false;
  SyncFolder(folder);
  return true;
}

bool Files::WriteIfChanged(const fs::path& path, std::string_view bytes) {
  if (const std::optional<std::string> now = Read(path); now && *now == bytes) return true;
  return WriteAtomic(path, bytes);
}

int Files::RemoveStaleTemps(const fs::path& folder) {
  Drain();  // a temporary file being written now is not stale
  int removed = 0;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    if (!IsTempName(name)) continue;
    struct stat st {};
    if (::lstat(entry.path().c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::getuid()) continue;
    if (::unlink(entry.path().c_str()) == 0) ++removed;
  }
  if (removed > 0) Log::Infof("Removed {} unfinished temporary file(s) from {}", removed, folder.string());
  return removed;
}

std::optional<std::string> Files::Read(const fs::path& path, size_t maxBytes) {
  if (auto queued = FileWriter::Get().Newest(path)) {
    if (*queued && (*queued)->size() > maxBytes) {
      Log::Warningf("{} is larger than {} bytes; not read", path.string(), maxBytes);
      return std::nullopt;
    }
    return *queued;
  }
  struct stat st {};
  const int fd = OpenRegular(path, st);
  if (fd < 0) return std::nullopt;
  if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
    Log::Warningf("{} is larger than {} bytes; not read", path.string(), maxBytes);
    ::close(fd);
    return std::nullopt;
  }
  // Sized once from fstat and read in place. The file may still grow (or be a /proc file that
  // claims no size), so the end is confirmed by a read into a small buffer: growing the string itself
  // to look past its size would copy the whole file again for a read that usually finds nothing.
  std::string bytes(static_cast<size_t>(st.st_size), '\0');
  size_t done = 0;
  bool tooLarge = false;
  for (;;) {
    char probe[4096];
    const bool inPlace = done < bytes.size();
    const ssize_t n =
        inPlace ? ::read(fd, bytes.data() + done, bytes.size() - done) : ::read(fd, probe, sizeof probe);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    const auto got = static_cast<size_t>(n);
    if (!inPlace) {
      if (got > maxBytes - done) {
        tooLarge = true;
        break;
      }
      bytes.append(probe, got);
    }
    done += got;
  }
  ::close(fd);
  if (tooLarge) {
    Log::Warningf("{} is larger than {} bytes; not read", path.string(), maxBytes);
    return std::nullopt;
  }
  bytes.resize(done);  // shrank while being read
  return bytes;
}

std::optional<Files::Head> Files::ReadHead(const fs::path& path, size_t maxBytes) {
  if (auto queued = FileWriter::Get().Newest(path)) {
    if (!*queued) return std::nullopt;
    return Head{(*queued)->substr(0, maxBytes), (*queued)->size()};
  }
  struct stat st {};
  const int fd = OpenRegular(path, st);
  if (fd < 0) return std::nullopt;
  Head head{std::string(std::min(maxBytes, static_cast<size_t>(st.st_size)), '\0'),
            static_cast<std::uint64_t>(st.st_size)};
  size_t done = 0;
  while (done < head.bytes.size()) {
    const ssize_t n = ::read(fd, head.bytes.data() + done, head.bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  ::close(fd);
  head.bytes.resize(done);
  return head;
}

bool Files::Exists(const fs::path& path) {
  if (auto queued = FileWriter::Get().Newest(path)) return queued->has_value();
  std::error_code ec;
  return fs::exists(path, ec);
}

bool Files::Remove(const fs::path& path) {
  if (FileWriter& writer = FileWriter::Get(); writer.running()) {
    const bool present = Exists(path);
    writer.Push({FileWriter::Job::Kind::Remove, path, {}, false});
    return present;
  }
  std::error_code ec;
  return fs::remove(path, ec);
}

}  // namespace engine
