#include "engine/platform/FileWriter.h"

#include <cstdlib>

#include "engine/core/Log.h"

namespace engine {

FileWriter& FileWriter::Get() {
  static FileWriter writer;
  return writer;
}

FileWriter::~FileWriter() { Stop(); }

void FileWriter::Start(Runner run) {
  if (running_) return;
  // The exit handler runs before the statics made earlier are destroyed, the log's among them, so a
  // write that fails while the queue is finished at exit can still be reported.
  Log::level();
  static const bool drainsAtExit = std::atexit([] { Get().Drain(); }) == 0;
  (void)drainsAtExit;
  {
    std::lock_guard lock(mutex_);
    run_ = run;
    stop_ = false;
  }
  thread_ = std::thread(&FileWriter::Loop, this);
  running_ = true;
}

void FileWriter::Stop() {
  if (!running_) return;
  Drain();
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
    allowance_ = SIZE_MAX;
  }
  work_.notify_all();
  thread_.join();
  running_ = false;
}

bool FileWriter::running() const { return running_; }

void FileWriter::Loop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    work_.wait(lock, [this] { return stop_ || (!queue_.empty() && allowance_ > 0); });
    if (queue_.empty()) return;  // stopping, and everything is done
    if (allowance_ != SIZE_MAX) --allowance_;
    inFlight_ = true;
    // The head is neither folded into nor popped by anyone else, and the deque keeps references to
    // its elements while others are added behind.
    const Job& job = queue_.front();
    lock.unlock();
    run_(job);
    lock.lock();
    queue_.pop_front();
    size_.fetch_sub(1);
    inFlight_ = false;
    done_.notify_all();
  }
}

void FileWriter::Push(Job job) {
  {
    std::lock_guard lock(mutex_);
    // A write folds into the one before only when nothing lies between them on disk either: the
    // same file, last in the queue, not already being written.
    if (job.kind == Job::Kind::Write && !queue_.empty() && !(inFlight_ && queue_.size() == 1)) {
      Job& last = queue_.back();
      if (last.kind == Job::Kind::Write && last.path == job.path) {
        last.bytes = std::move(job.bytes);
        last.syncFolder = last.syncFolder || job.syncFolder;
        return;
      }
    }
    queue_.push_back(std::move(job));
    size_.fetch_add(1);
  }
  work_.notify_one();
}

void FileWriter::Drain() {
  std::unique_lock lock(mutex_);
  allowance_ = SIZE_MAX;
  work_.notify_all();
  done_.wait(lock, [this] { return queue_.empty(); });
}

std::optional<std::optional<std::string>> FileWriter::Newest(const std::filesystem::path& path) const {
  if (size_.load() == 0) return std::nullopt;
  std::lock_guard lock(mutex_);
  for (auto it = queue_.rbegin(); it != queue_.rend(); ++it) {
    if (it->kind == Job::Kind::SyncFolder || it->path != path) continue;
    if (it->kind == Job::Kind::Remove) return std::optional<std::string>();
    return std::optional<std::string>(it->bytes);
  }
  return std::nullopt;
}

size_t FileWriter::queued() const { return size_.load(); }

void FileWriter::Hold() {
  std::lock_guard lock(mutex_);
  allowance_ = 0;
}

void FileWriter::Release(size_t jobs) {
  std::unique_lock lock(mutex_);
  allowance_ = jobs;
  work_.notify_all();
  done_.wait(lock, [this] { return queue_.empty() || (allowance_ == 0 && !inFlight_); });
}

}  // namespace engine
