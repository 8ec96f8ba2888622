/*
 * Finds asset files under one root, reads them, and parses folders of JSON records. Reading ahead
 * puts an entry in a shared map, keyed by the full path text, which a worker job then fills. Read
 * removes the entry and waits for its bytes, or goes to the disk when there is none. Both sides
 * must therefore build the path the same way under the same root. One mutex guards the map and
 * each entry has its own, so waiting for one file does not hold up the others.
 */
#include "engine/platform/Assets.h"

#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Workers.h"
#include "engine/core/World.h"
#include "engine/platform/Files.h"
#include "engine/platform/JsonText.h"

namespace engine {
namespace fs = std::filesystem;

namespace {
// Empty until SetRoot is called or root() stores the default, after which the environment and the
// folders are not looked at again.
std::optional<fs::path>& RootOverride() {
  static std::optional<fs::path> root;
  return root;
}

fs::path ExecutableDir() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::current_path() : exe.parent_path();
}

fs::path DefaultRoot() {
  // An empty variable counts as unset. A set one is taken as it is, without checking that the
  // folder exists.
  if (const char* env = std::getenv("FREEKICK_ASSETS"); env && *env) return env;
  const fs::path exeDir = ExecutableDir();
  // The first existing folder wins: for a binary in build/bin that means build/bin/assets, then
  // build/assets, then assets beside build.
  for (const fs::path& candidate : {exeDir / "assets", exeDir / ".." / "assets", exeDir / ".." / ".." / "assets"}) {
    std::error_code ec;
    if (fs::is_directory(candidate, ec)) return fs::weakly_canonical(candidate, ec);
  }
  return fs::current_path() / "assets";
}

// Parts are compared whole, so "a..b" passes while "a/../b" is refused even though it would stay
// inside the root. A zero byte is refused because system calls would end the path there.
bool SafeRelative(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.find('\0') != std::string_view::npos) return false;
  for (const auto& part : fs::path(path)) {
    if (part == "..") return false;
  }
  return true;
}
}  // namespace

fs::path Assets::root() {
  if (!RootOverride()) RootOverride() = DefaultRoot();
  return *RootOverride();
}

namespace {
unsigned g_rootVersion = 0;
}

void Assets::SetRoot(fs::path root) {
  RootOverride() = std::move(root);
  ++g_rootVersion;
}

unsigned Assets::rootVersion() { return g_rootVersion; }

std::optional<fs::path> Assets::Resolve(std::string_view path, std::initializer_list<std::string_view> extensions) {
  if (!SafeRelative(path)) {
    Log::Warningf("Asset path refused: \"{}\"", path);
    return std::nullopt;
  }
  const fs::path base = root() / fs::path(path);
  std::error_code ec;
  // The exact path wins over one with an extension. Extensions are appended, not swapped, so
  // "cup.v2" tries "cup.v2.txt". A miss is not logged here; that is left to the caller.
  if (fs::is_regular_file(base, ec)) return base;
  for (std::string_view ext : extensions) {
    fs::path withExt = base;
    withExt += ext;
    if (fs::is_regular_file(withExt, ec)) return withExt;
  }
  return std::nullopt;
}

namespace {
// A file being read on the workers, until the main thread takes its bytes.
struct Ahead {
  std::mutex mutex;
  std::condition_variable done;
  bool finished = false;
  // Still empty once `finished` is set if the file could not be read.
  std::optional<std::string> bytes;
};

struct ReadsAhead {
  std::mutex mutex;
  std::unordered_map<std::string, std::shared_ptr<Ahead>> files;
};

ReadsAhead& Aheads() {
  static ReadsAhead aheads;
  return aheads;
}

// The JSON files of a record folder, in file-name order.
std::vector<fs::path> RecordFiles(const fs::path& dir) {
  std::vector<fs::path> files;
  std::error_code ec;
  // With an error code a missing folder gives an empty list instead of throwing.
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
  }
  // Directory order is unspecified, so sort for a repeatable result. Names compare as text:
  // "10.json" comes before "2.json".
  std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
    return a.filename().string() < b.filename().string();
  });
  return files;
}

// One job reads the files in order, so the first asked for is the first ready.
void StartReading(std::vector<fs::path> files) {
  std::vector<std::pair<fs::path, std::shared_ptr<Ahead>>> jobs;
  {
    ReadsAhead& aheads = Aheads();
    const std::lock_guard lock(aheads.mutex);
    for (fs::path& file : files) {
      // A file already waiting to be taken is not queued twice. The map and the job share the
      // entry, so it outlives its removal by Read.
      auto [it, added] = aheads.files.try_emplace(file.string(), std::make_shared<Ahead>());
      if (added) jobs.emplace_back(std::move(file), it->second);
    }
  }
  if (jobs.empty()) return;
  Workers::Shared().Submit([jobs = std::move(jobs)] {
    for (const auto& [file, ahead] : jobs) {
      std::optional<std::string> bytes = Files::Read(file);
      {
        const std::lock_guard lock(ahead->mutex);
        ahead->bytes = std::move(bytes);
        ahead->finished = true;
      }
      ahead->done.notify_all();
    }
  });
}
}  // namespace

void Assets::ReadAhead(std::string_view path, std::initializer_list<std::string_view> extensions) {
  if (auto file = Resolve(path, extensions)) StartReading({std::move(*file)});
}

void Assets::ReadFolderAhead(std::string_view folder) {
  if (!SafeRelative(folder)) return;
  StartReading(RecordFiles(root() / fs::path(folder)));
}

std::optional<std::string> Assets::Read(const fs::path& file) {
  std::shared_ptr<Ahead> ahead;
  {
    ReadsAhead& aheads = Aheads();
    const std::lock_guard lock(aheads.mutex);
    if (auto it = aheads.files.find(file.string()); it != aheads.files.end()) {
      // Taking the entry out under the map's lock gives its bytes to one caller; a later Read of
      // the same file goes to the disk.
      ahead = std::move(it->second);
      aheads.files.erase(it);
    }
  }
  if (!ahead) return Files::Read(file);
  std::unique_lock lock(ahead->mutex);
  // The flag covers a read that finished before this wait began, as well as spurious wake-ups.
  ahead->done.wait(lock, [&ahead] { return ahead->finished; });
  // A failed read ahead is returned as a failure, not tried again.
  return std::move(ahead->bytes);
}

std::optional<std::string> Assets::LoadText(std::string_view path) {
  auto file = Resolve(path, {".txt", ".json", ".tsv"});
  if (!file) {
    Log::Warningf("Text asset not found: \"{}\"", path);
    return std::nullopt;
  }
  return Read(*file);
}

std::vector<Assets::Record> Assets::LoadRecordFolder(std::string_view folder) {
  std::vector<Record> records;
  if (!SafeRelative(folder)) {
    Log::Warningf("Asset folder refused: \"{}\"", folder);
    return records;
  }
  const fs::path dir = root() / fs::path(folder);
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) {
    Log::Warningf("Asset folder not found: \"{}\"", folder);
    return records;
  }
  // Paths are built as in ReadFolderAhead, so files read ahead under the same folder text are
  // found. A bad file costs only its own record.
  for (const fs::path& file : RecordFiles(dir)) {
    // A scene built over frames may give the frame back between records.
    World::Checkpoint();
    const std::string label = std::string(folder) + "/" + file.filename().string();
    auto text = Read(file);
    if (!text) {
      Log::Warningf("{}: cannot be read", label);
      continue;
    }
    std::optional<nlohmann::json> data = JsonText::Parse(*text, label);
    if (!data || !data->is_object()) {
      Log::Warningf("{}: not a JSON object; record skipped", label);
      continue;
    }
    // For "teams/a.json" the name is "a" and the label "teams/a.json". Copies of a record share
    // one read-only document.
    records.push_back(
        {file.stem().string(), label, std::make_shared<const nlohmann::json>(std::move(*data))});
  }
  return records;
}

}  // namespace engine
