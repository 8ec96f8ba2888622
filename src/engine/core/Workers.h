#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// Threads that prepare what a window loads (decoded images, sounds in the device's format) while the
// main thread goes on building the scene. Started on first use, which headless runs never make; jobs
// still queued when the program ends are finished before it does. A job touches only what it was
// given: no world, no GL, no SDL call that reaches a device.
class Workers {
 public:
  static Workers& Shared();
  void Submit(std::function<void()> job);
  ~Workers();

  // Tests: jobs queued from now wait (those running finish) until Release, so a test can see what
  // happens before a job has run. Jobs still held when the program ends run then.
  void Hold();
  void Release();
  // Tests: returns once every job queued so far has run (never while they are held).
  void WaitIdle();

 private:
  // Two: the main thread keeps building the scene, and other programs share the cores.
  static constexpr int kThreads = 2;
  Workers();
  void Work();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  int running_ = 0;
  std::deque<std::function<void()>> jobs_;
  std::vector<std::thread> threads_;
  bool stopping_ = false;
  bool held_ = false;
};

}  // namespace engine
