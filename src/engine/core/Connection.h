#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace engine {

// A free handler's place in an event: destroying the connection (or Disconnect) removes the handler,
// so a lambda can never outlive the scope that owns what it captures. Safe to outlive the event.
class [[nodiscard]] Connection {
 public:
  Connection() = default;
  Connection(std::weak_ptr<const void> source, std::function<void()> remove)
      : source_(std::move(source)), remove_(std::move(remove)) {}
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  Connection(Connection&& other) noexcept
      : source_(std::move(other.source_)), remove_(std::exchange(other.remove_, nullptr)) {}
  Connection& operator=(Connection&& other) noexcept {
    if (this != &other) {
      Disconnect();
      source_ = std::move(other.source_);
      remove_ = std::exchange(other.remove_, nullptr);
    }
    return *this;
  }
  ~Connection() { Disconnect(); }

  void Disconnect() {
    auto remove = std::exchange(remove_, nullptr);
    if (remove && !source_.expired()) remove();
  }
  bool connected() const { return remove_ && !source_.expired(); }

 private:
  std::weak_ptr<const void> source_;
  std::function<void()> remove_;
};

}  // namespace engine
