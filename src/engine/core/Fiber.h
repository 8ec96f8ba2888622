#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>

namespace engine {

// A function run on a stack of its own, a slice at a time on the thread that resumes it: Resume runs
// it until it calls Yield (from inside) or returns. Used to spread a scene's build over frames.
class Fiber {
 public:
  explicit Fiber(std::function<void()> body, size_t stackBytes = 8u << 20);
  ~Fiber();
  Fiber(const Fiber&) = delete;
  Fiber& operator=(const Fiber&) = delete;

  // Runs the body until it yields or ends; rethrows what the body threw. False once it has ended.
  bool Resume();
  // From inside the body only: back to the Resume that ran it.
  void Yield();
  // Whether this fiber is what the calling thread runs now (a worker thread never is).
  bool inside() const { return running_ == this; }
  bool finished() const { return finished_; }

 private:
  struct Context;
  static void Entry(unsigned low, unsigned high);
  void SwitchIn();
  void SwitchOut();

  std::function<void()> body_;
  std::unique_ptr<Context> context_;
  void* stack_ = nullptr;
  size_t stackBytes_ = 0;
  static thread_local Fiber* running_;
  Fiber* outer_ = nullptr;  // what the thread ran when this was resumed
  bool finished_ = false;
  std::exception_ptr failure_;
};

}  // namespace engine
