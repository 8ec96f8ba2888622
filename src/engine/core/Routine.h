#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>

namespace engine {

struct RoutineState;

// A routine: a coroutine owned by a behaviour that waits across frames with co_await.
//   co_await NextFrame();               co_await WaitForSeconds(1.5f);      (game time)
//   co_await WaitForSecondsRealtime(2);  co_await WaitForEndOfFrame();
//   co_await WaitForFixedUpdate();       co_await WaitUntil([&] { return ready; });
//   co_await OtherRoutine();             co_await WaitForRoutine(handle);
// Started with Behaviour::StartCoroutine, it runs at once up to its first wait. It stops when its
// owner's object becomes inactive or is destroyed (disabling the behaviour alone does not stop it).
class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    RoutineState* state = nullptr;
    std::coroutine_handle<> continuation;
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  // Awaiting a routine runs it as part of the caller and resumes the caller when it ends.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume() const noexcept {}

  Handle Release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  Handle handle_;
};

// A started routine, to stop it or wait for it.
struct Coroutine {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

enum class WaitKind { None, NextFrame, Seconds, RealSeconds, EndOfFrame, FixedStep, Condition };

namespace detail {
void SuspendOn(Routine::Handle h, WaitKind kind, double seconds, std::function<bool()> condition);
}

template <WaitKind Kind>
struct BasicWait {
  double seconds = 0;
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) { detail::SuspendOn(h, Kind, seconds, std::move(condition)); }
  void await_resume() const noexcept {}
};

inline BasicWait<WaitKind::NextFrame> NextFrame() { return {}; }
inline BasicWait<WaitKind::Seconds> WaitForSeconds(double seconds) { return {seconds, {}}; }
inline BasicWait<WaitKind::RealSeconds> WaitForSecondsRealtime(double seconds) { return {seconds, {}}; }
inline BasicWait<WaitKind::EndOfFrame> WaitForEndOfFrame() { return {}; }
inline BasicWait<WaitKind::FixedStep> WaitForFixedUpdate() { return {}; }
inline BasicWait<WaitKind::Condition> WaitUntil(std::function<bool()> condition) {
  return {0, std::move(condition)};
}
inline BasicWait<WaitKind::Condition> WaitWhile(std::function<bool()> condition) {
  return {0, [c = std::move(condition)] { return !c(); }};
}
BasicWait<WaitKind::Condition> WaitForRoutine(Coroutine routine);

}  // namespace engine
