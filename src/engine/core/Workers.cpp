/*
 * Runs submitted jobs on a fixed set of threads that share one queue. mutex_ guards the queue, the
 * flags and running_; wake_ tells threads of work or shutdown, and idle_ tells WaitIdle that a job
 * has ended.
 */
#include "engine/core/Workers.h"

namespace engine {

Workers& Workers::Shared() {
  static Workers workers;
  return workers;
}

Workers::Workers() {
  for (int i = 0; i < kThreads; ++i) threads_.emplace_back([this] { Work(); });
}

Workers::~Workers() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& t : threads_) t.join();
}

void Workers::Submit(std::function<void()> job) {
  {
    const std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
}

void Workers::Hold() {
  const std::lock_guard lock(mutex_);
  held_ = true;
}

void Workers::Release() {
  {
    const std::lock_guard lock(mutex_);
    held_ = false;
  }
  wake_.notify_all();
}

void Workers::WaitIdle() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return jobs_.empty() && running_ == 0; });
}

void Workers::Work() {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || (!held_ && !jobs_.empty()); });
      // Stopping overrides a hold, and a thread leaves only once the queue is empty, so the
      // destructor's join waits for queued jobs.
      if (jobs_.empty()) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
      ++running_;
    }
    // Run without the lock, so a job may itself call Submit.
    job();
    {
      const std::lock_guard lock(mutex_);
      --running_;
    }
    idle_.notify_all();
  }
}

}  // namespace engine
