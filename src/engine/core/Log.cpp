/*
 * Sends messages to the registered captures and to a coloured stderr logger, all under one mutex
 * in a shared state. Captures get each message whatever its level; the minimum level limits only
 * what reaches the logger. WriteFormatted checks first whether anyone would receive the message,
 * then formats it and hands it to Write.
 */
#include "engine/core/Log.h"

#include <fmt/format.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <mutex>

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  LogLevel minimum = LogLevel::Info;
  std::vector<LogCapture*> captures;
  std::shared_ptr<spdlog::logger> logger = spdlog::stderr_color_mt("freekick");
};

LogState& State() {
  // Built on first use, so logging works even from other static initialisers.
  static LogState state;
  return state;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return spdlog::level::debug;
    case LogLevel::Info: return spdlog::level::info;
    case LogLevel::Warning: return spdlog::level::warn;
    case LogLevel::Error: return spdlog::level::err;
  }
  return spdlog::level::info;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  for (LogCapture* c : s.captures) c->entries_.push_back({level, std::string(message)});
  if (level < s.minimum) return;
  s.logger->log(ToSpd(level), "{}", message);
}

void Log::WriteFormatted(LogLevel level, fmt::string_view format, fmt::format_args args) {
  {
    // The inner scope releases the lock before Write takes it again; the mutex is not recursive,
    // so holding it across that call would deadlock.
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (level < s.minimum && s.captures.empty()) return;
  }
  Write(level, fmt::vformat(format, args));
}

void Log::SetLevel(LogLevel minimum) {
  std::lock_guard lock(State().mutex);
  State().minimum = minimum;
  // spdlog loggers have a level of their own, info by default. Opening it fully leaves the minimum
  // above as the one filter.
  State().logger->set_level(spdlog::level::trace);
}

LogLevel Log::level() { return State().minimum; }

LogCapture::LogCapture() {
  std::lock_guard lock(State().mutex);
  // Registered by address, so a capture must stay in place until its destructor removes it.
  State().captures.push_back(this);
}

LogCapture::~LogCapture() {
  std::lock_guard lock(State().mutex);
  auto& v = State().captures;
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

bool LogCapture::Contains(std::string_view text, LogLevel level) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
    // Matches entries at the given level or above, so asking for Warning also finds an Error.
    return e.level >= level && e.message.find(text) != std::string::npos;
  });
}

size_t LogCapture::Count(std::string_view text) const {
  return std::count_if(entries_.begin(), entries_.end(),
                       [&](const LogEntry& e) { return e.message.find(text) != std::string::npos; });
}

}  // namespace engine
