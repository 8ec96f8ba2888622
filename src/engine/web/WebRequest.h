#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "engine/core/ImageData.h"
#include "engine/web/WebOptions.h"

namespace engine {

// What a finished transfer produced. Filled on the worker thread, read on the pumping thread only after
// the pump has marked the request done.
struct WebResult {
  long status = 0;    // HTTP status; 0 for file reads and for transfers that never got an answer
  std::string body;   // raw body, also for error statuses; empty when the body was refused
  std::string error;  // empty on success
  std::optional<ImageData> image;

  static WebResult Failed(std::string why) {
    WebResult r;
    r.error = std::move(why);
    return r;
  }
};

// One GET, shared between the caller and the WebClient that runs it. Everything here is read on the
// thread that calls WebClient::Pump; nothing changes until the pump marks the request done.
class WebRequest {
 public:
  enum class Kind { Text, Image };
  using Callback = std::function<void(WebRequest&)>;

  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  const std::string& url() const { return url_; }
  Kind kind() const { return kind_; }
  const WebOptions& options() const { return options_; }

  bool isDone() const { return done_.load(std::memory_order_acquire); }
  bool isCancelled() const { return cancelled_.load(std::memory_order_acquire); }
  // True when the body arrived whole with a 2xx status (or from a file) and, for an image, decoded.
  bool succeeded() const { return isDone() && result_.error.empty(); }
  long status() const { return result_.status; }
  const std::string& text() const { return result_.body; }
  std::span<const std::uint8_t> bytes() const;
  // Names what went wrong, starting with one of: "refused scheme", "time-out", "too large",
  // "too many redirects", "connection failed", "TLS failure", "file not readable", "HTTP status",
  // "not an image", "image too large", "cancelled", "transfer failed".
  const std::string& error() const { return result_.error; }
  // The decoded picture of a successful image request; null otherwise.
  const ImageData* image() const { return result_.image ? &*result_.image : nullptr; }

 private:
  friend class WebClient;
  WebRequest(std::string url, Kind kind, WebOptions options, Callback onDone);

  const std::string url_;
  const Kind kind_;
  const WebOptions options_;
  Callback onDone_;
  WebResult result_;
  std::atomic<bool> done_{false};
  std::atomic<bool> cancelled_{false};
};

}  // namespace engine
