#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace engine {

// The one thread that carries out `Files`' writes behind the frame, in the order they were asked for.
// A job stays at the head of the queue until it is done, so a reader asking while it runs still sees
// its bytes rather than the file's older content.
class FileWriter {
 public:
  struct Job {
    enum class Kind { Write, SyncFolder, Remove };
    Kind kind = Kind::Write;
    std::filesystem::path path;  // the file (Write, Remove) or the folder (SyncFolder)
    std::string bytes;
    bool syncFolder = false;  // Write: flush the file's folder after the rename
  };
  using Runner = void (*)(const Job&);

  // The process's writer. Its last act at exit is to finish what is queued.
  static FileWriter& Get();
  ~FileWriter();

  void Start(Runner run);
  // Finishes the queue, then ends the thread.
  void Stop();
  bool running() const;

  void Push(Job job);
  // Returns once every job queued so far, and any queued meanwhile, is done. Lifts a hold.
  void Drain();
  // Nothing queued for `path`: nullopt. Else what its newest job leaves there: the bytes, or nullopt
  // for a removal.
  std::optional<std::optional<std::string>> Newest(const std::filesystem::path& path) const;
  size_t queued() const;

  // Tests: Hold stops the writer before its next job; Release lets `jobs` more run and waits for them.
  void Hold();
  void Release(size_t jobs);

 private:
  FileWriter() = default;
  void Loop();

  mutable std::mutex mutex_;
  std::condition_variable work_;  // to the writer: a job, a release, or stop
  std::condition_variable done_;  // from the writer: a job finished
  std::deque<Job> queue_;
  bool inFlight_ = false;        // the head is being carried out
  size_t allowance_ = SIZE_MAX;  // jobs the writer may still start (a test's hold)
  bool stop_ = false;
  std::atomic<size_t> size_{0};  // lets a read skip the lock when nothing is queued
  std::atomic<bool> running_{false};
  Runner run_ = nullptr;
  std::thread thread_;
};

}  // namespace engine
