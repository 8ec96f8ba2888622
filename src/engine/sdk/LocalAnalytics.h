#pragma once

#include <filesystem>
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
// to a file in the data folder, and kept in memory for tests. An empty file name keeps it in memory only.
class LocalAnalytics : public AnalyticsSdk {
 public:
  using AnalyticsSdk::LogEvent;

  // config.json "sdk": {"analytics": {"file": "analytics.jsonl"}}.
  static std::string FileFromConfig();

  explicit LocalAnalytics(std::string fileName = "analytics.jsonl");

  void Initialize() override;
  void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override;

  bool initialized() const { return initialized_; }
  const std::vector<AnalyticsEvent>& captured() const { return captured_; }
  void ClearCaptured() { captured_.clear(); }
  // Empty when the sink keeps no file.
  std::filesystem::path path() const;

  static std::string ToJsonLine(const AnalyticsEvent& event);
  // Reads a sink file back; a line that is not such an event (a torn last line) is skipped and logged.
  static std::vector<AnalyticsEvent> ReadFile(const std::filesystem::path& file);

 private:
  bool Append(const std::string& line);

  std::string fileName_;
  bool initialized_ = false;
  bool tailChecked_ = false;
  std::vector<AnalyticsEvent> captured_;
};

}  // namespace engine::sdk
