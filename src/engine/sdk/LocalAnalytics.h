#pragma once

#include <cstddef>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/sdk/AnalyticsSdk.h"

namespace engine::sdk {

struct AnalyticsEvent {
  std::string time;  // UTC, as UtcTimestamp writes it
  std::string name;
  std::vector<AnalyticsParameter> parameters;
};

// An analytics sink on this machine: every event is appended as one JSON line
//   {"time":"2026-01-31T18:04:05Z","name":"Play","parameters":{"action":"Start","value":3}}
// to a file in the data folder. Once the file would pass its size cap it becomes NAME.1 (replacing the
// one before) and a fresh file starts, so the log of a long-lived install stays bounded. The last
// kCaptureLimit events are also kept in memory for tests. An empty file name keeps them in memory only.
// The file is never opened through a link.
//
// Behind the frame (Files::writeBehind: a window) a line is appended by a worker thread, in the order
// the events came; otherwise (headless runs, tests) before LogEvent returns.
class LocalAnalytics : public AnalyticsSdk {
 public:
  using AnalyticsSdk::LogEvent;

  // config.json "sdk": {"analytics": {"file": "analytics.jsonl"}}.
  static std::string FileFromConfig();

  static constexpr size_t kCaptureLimit = 256;
  static constexpr size_t kDefaultMaxFileBytes = 1u << 20;

  explicit LocalAnalytics(std::string fileName = "analytics.jsonl",
                          size_t maxFileBytes = kDefaultMaxFileBytes);

  void Initialize() override;
  void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override;

  bool initialized() const { return initialized_; }
  const std::deque<AnalyticsEvent>& captured() const { return captured_; }
  void ClearCaptured() { captured_.clear(); }
  // Empty when the sink keeps no file.
  std::filesystem::path path() const;
  // Returns once every line logged so far is in the file.
  void Finish();

  static std::string ToJsonLine(const AnalyticsEvent& event);
  // Reads a sink file back; a line that is not such an event (a torn last line) is skipped and logged.
  static std::vector<AnalyticsEvent> ReadFile(const std::filesystem::path& file);

 private:
  struct FileSide;

  std::string fileName_;
  // Shared with the appends still queued, which may outlive the sink.
  std::shared_ptr<FileSide> file_;
  bool initialized_ = false;
  std::deque<AnalyticsEvent> captured_;
};

}  // namespace engine::sdk
