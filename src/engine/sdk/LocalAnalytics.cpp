#include "engine/sdk/LocalAnalytics.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Workers.h"
#include "engine/platform/Config.h"
#include "engine/platform/Files.h"
#include "engine/platform/JsonText.h"
#include "engine/sdk/UtcTimestamp.h"

namespace engine::sdk {
using nlohmann::ordered_json;

// What appends to the file: a line waits in `pending` until the thread that holds `mutex` appends it,
// so lines land in the order they were logged whichever thread writes them.
struct LocalAnalytics::FileSide {
  explicit FileSide(size_t cap) : maxFileBytes(cap) {}

  void AppendPending() {
    std::lock_guard<std::mutex> lock(mutex);
    for (; !pending.empty(); pending.pop_front()) Append(pending.front().first, pending.front().second);
  }
  void Append(const std::filesystem::path& file, const std::string& line);

  std::mutex mutex;
  std::deque<std::pair<std::filesystem::path, std::string>> pending;
  size_t maxFileBytes;
  bool tailChecked = false;
  bool openFailureLogged = false;
};

std::string LocalAnalytics::FileFromConfig() {
  std::string file = "analytics.jsonl";
  Config::Section("sdk").Child("analytics").Read("file", file);
  return file;
}

LocalAnalytics::LocalAnalytics(std::string fileName, size_t maxFileBytes)
    : fileName_(std::move(fileName)), file_(std::make_shared<FileSide>(maxFileBytes)) {}

std::filesystem::path LocalAnalytics::path() const {
  return fileName_.empty() ? std::filesystem::path() : Files::DataDir() / fileName_;
}

void LocalAnalytics::Initialize() {
  initialized_ = true;
  Log::Infof("Local analytics sink: {}", fileName_.empty() ? "memory only" : path().string());
}

std::string LocalAnalytics::ToJsonLine(const AnalyticsEvent& event) {
  ordered_json parameters = ordered_json::object();
  for (const AnalyticsParameter& p : event.parameters) {
    std::visit([&](const auto& v) { parameters[p.key] = v; }, p.value);
  }
  const ordered_json line{{"time", event.time}, {"name", event.name}, {"parameters", parameters}};
  return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void LocalAnalytics::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
  AnalyticsEvent event{UtcTimestamp(), std::string(name), parameters};
  if (!fileName_.empty()) {
    {
      std::lock_guard<std::mutex> lock(file_->mutex);
      file_->pending.emplace_back(path(), ToJsonLine(event) + "\n");
    }
    // An append is a file opened, written and closed: behind the frame it costs the frame nothing.
    if (Files::writeBehind()) {
      Workers::Shared().Submit([file = file_] { file->AppendPending(); });
    } else {
      file_->AppendPending();
    }
  }
  captured_.push_back(std::move(event));
  if (captured_.size() > kCaptureLimit) captured_.pop_front();
}

// An append log cannot be replaced atomically without rewriting it whole; one write of the whole line
// to a file opened for appending keeps lines from interleaving, and a reader drops a torn last line.
// The first line of a run starts on a fresh line, so a line torn by a crash loses only itself.
void LocalAnalytics::FileSide::Append(const std::filesystem::path& file, const std::string& line) {
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd >= 0) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
      ::close(fd);
      fd = -1;
      errno = EINVAL;
    } else if (st.st_size > 0 && static_cast<size_t>(st.st_size) + line.size() + 1 > maxFileBytes) {
      // Rotate: the full file becomes NAME.1 and this line starts a fresh one.
      ::close(fd);
      const std::string previous = file.string() + ".1";
      std::rename(file.c_str(), previous.c_str());
      fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW | O_EXCL, 0644);
    }
  }
  if (fd < 0) {
    // A line appended behind the frame may find its folder given up and removed (a replay's scratch
    // folder): there is nobody left to log it for.
    std::error_code ec;
    if (errno == ENOENT && !std::filesystem::exists(file.parent_path(), ec)) return;
    // Said once: a link or a folder under the name would otherwise fill the log.
    if (!openFailureLogged) {
      openFailureLogged = true;
      Log::Errorf("Analytics: cannot open {}: {}", file.string(), std::strerror(errno));
    }
    return;
  }
  bool freshLine = false;
  if (!tailChecked) {
    tailChecked = true;
    char last = '\n';
    const off_t size = ::lseek(fd, 0, SEEK_END);
    freshLine = size > 0 && ::pread(fd, &last, 1, size - 1) == 1 && last != '\n';
  }
  const std::string bytes = freshLine ? "\n" + line : line;
  ssize_t written;
  do {
    written = ::write(fd, bytes.data(), bytes.size());
  } while (written < 0 && errno == EINTR);
  if (written != static_cast<ssize_t>(bytes.size())) {
    Log::Errorf("Analytics: cannot write {}: {}", file.string(), std::strerror(errno));
  }
  ::close(fd);
}

void LocalAnalytics::Finish() {
  file_->AppendPending();
}

std::vector<AnalyticsEvent> LocalAnalytics::ReadFile(const std::filesystem::path& file) {
  std::vector<AnalyticsEvent> events;
  auto text = Files::Read(file);
  if (!text) return events;
  std::istringstream in(*text);
  std::string line;
  int skipped = 0;
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    if (!JsonText::NestingWithin(line)) {
      ++skipped;
      continue;
    }
    const ordered_json j = ordered_json::parse(line, nullptr, false);
    if (!j.is_object() || !j.contains("name") || !j["name"].is_string() || !j.contains("parameters") ||
        !j["parameters"].is_object()) {
      ++skipped;
      continue;
    }
    AnalyticsEvent e;
    e.name = j["name"].get<std::string>();
    if (j.contains("time") && j["time"].is_string()) e.time = j["time"].get<std::string>();
    for (const auto& [key, value] : j["parameters"].items()) {
      if (value.is_string()) {
        e.parameters.push_back({key, value.get<std::string>()});
      } else if (value.is_number_integer()) {
        e.parameters.push_back({key, value.get<long long>()});
      }
    }
    events.push_back(std::move(e));
  }
  if (skipped > 0) Log::Warningf("Analytics: {} unreadable line(s) in {} skipped", skipped, file.string());
  return events;
}

}  // namespace engine::sdk
