#pragma once

// Only fmt's light core: the formatting itself happens in Log.cpp, so the many files that log do not
// compile fmt's full formatter.
#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

struct LogEntry {
  LogLevel level;
  std::string message;
};

// The engine's log. Messages go to standard error (standard output is reserved for the scenario
// runner's JSON lines) and to every live LogCapture.
class Log {
 public:
  static void Write(LogLevel level, std::string_view message);
  static void SetLevel(LogLevel minimum);
  static LogLevel level();
  // Formats and writes; skips the formatting when nothing would see the message.
  static void WriteFormatted(LogLevel level, fmt::string_view format, fmt::format_args args);

  static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
  static void Info(std::string_view message) { Write(LogLevel::Info, message); }
  static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
  static void Error(std::string_view message) { Write(LogLevel::Error, message); }

  template <class... A>
  static void Debugf(fmt::format_string<A...> f, A&&... a) {
    WriteFormatted(LogLevel::Debug, f, fmt::make_format_args(a...));
  }
  template <class... A>
  static void Infof(fmt::format_string<A...> f, A&&... a) {
    WriteFormatted(LogLevel::Info, f, fmt::make_format_args(a...));
  }
  template <class... A>
  static void Warningf(fmt::format_string<A...> f, A&&... a) {
    WriteFormatted(LogLevel::Warning, f, fmt::make_format_args(a...));
  }
  template <class... A>
  static void Errorf(fmt::format_string<A...> f, A&&... a) {
    WriteFormatted(LogLevel::Error, f, fmt::make_format_args(a...));
  }
};

// Records every message written while it lives (captures nest). For tests.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogEntry>& entries() const { return entries_; }
  // True when some message at `level` or above contains `text`.
  bool Contains(std::string_view text, LogLevel level = LogLevel::Debug) const;
  size_t Count(std::string_view text) const;
  void Clear() { entries_.clear(); }

 private:
  friend class Log;
  std::vector<LogEntry> entries_;
};

}  // namespace engine
