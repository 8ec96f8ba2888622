#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace engine::sdk {

// Delays of the local SDKs (loading, sign-in, an advert's countdown). They count real time, because
// adverts play while the game is frozen at a time scale near zero, and they advance with the frames of
// the current world (SdkSystem), never on a thread of their own.
class RealTimeScheduler {
 public:
  // Runs `task` once `seconds` of real time have passed. Tasks due at the same moment run in the order
  // they were scheduled; a task scheduled by a running task waits for the next advance.
  static void After(const void* owner, double seconds, std::function<void()> task);
  static void Cancel(const void* owner);
  // Makes the current world drive the clock (After does this itself).
  static void Attach();
  static void Advance(double seconds);
  // Real seconds advanced so far.
  static double now();
  static size_t pending();

 private:
  struct Task {
    std::uint64_t seq;
    const void* owner;
    double due;
    std::function<void()> run;
  };
  static std::vector<Task>& Tasks();
};

}  // namespace engine::sdk
