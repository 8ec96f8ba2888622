#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// Calls scheduled in game time: delayed calls by name and delayed destruction. Due calls run in order
// of due time, then of scheduling. A call whose owner has been destroyed is dropped.
class TimerQueue {
 public:
  std::uint64_t Schedule(const Object* owner, std::string name, double due, double interval,
                         std::function<void()> fn);
  void Cancel(const void* owner, std::string_view name);
  void CancelAll(const void* owner);
  bool IsPending(const void* owner, std::string_view name) const;
  bool IsPending(const void* owner) const;
  void RunDue(double now);
  size_t size() const { return timers_.size(); }

 private:
  struct Timer {
    std::uint64_t seq = 0;
    const void* owner = nullptr;
    Object::LifeToken life;
    bool tracked = false;
    std::string name;
    double due = 0;
    double interval = -1;
    std::function<void()> fn;
    bool cancelled = false;
  };
  std::vector<Timer> timers_;
  std::uint64_t nextSeq_ = 0;
};

}  // namespace engine
