#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace enginetest {

// A real HTTP (or HTTPS, with a freshly made self-signed certificate) server on 127.0.0.1 and a free
// port, serving the routes `routes` registers on http() before the server takes connections.
class LocalServer {
 public:
  enum class Tls { Off, SelfSigned };
  using Routes = std::function<void(LocalServer&)>;
  explicit LocalServer(const Routes& routes, Tls tls = Tls::Off);
  ~LocalServer();
  LocalServer(const LocalServer&) = delete;
  LocalServer& operator=(const LocalServer&) = delete;

  httplib::Server& http() { return *server_; }
  int port() const { return port_; }
  // "http://127.0.0.1:PORT" + path (or https when the server speaks TLS).
  std::string Url(const std::string& path) const;
  // For a handler that plays a slow server: blocks until `most` has passed or the server shuts down,
  // so a test never waits for a stalled answer at teardown.
  void Hold(std::chrono::milliseconds most) const;

 private:
  std::unique_ptr<httplib::Server> server_;
  std::string scheme_;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::thread thread_;
};

}  // namespace enginetest
