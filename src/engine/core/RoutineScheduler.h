#pragma once

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class Clock;

struct RoutineState {
  std::uint64_t id = 0;
  const void* owner = nullptr;
  Routine::Handle root;
  std::coroutine_handle<> current;  // the innermost suspended routine
  WaitKind wait = WaitKind::None;
  double until = 0;
  std::function<bool()> condition;
  std::uint64_t suspendedInPhase = 0;
  bool failed = false;
  bool stopped = false;
  bool running = false;
  bool finished() const { return stopped || failed || !root || root.done(); }
};

// Runs the routines of one world. Each phase resumes, in start order, the routines whose wait is over
// and that were suspended before the phase began, so a routine never runs twice in one phase.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Clock& clock) : clock_(clock) {}
  ~RoutineScheduler();

  Coroutine Start(const void* owner, Routine routine);
  void Stop(Coroutine routine);
  void StopAll(const void* owner);
  bool IsRunning(Coroutine routine) const;
  size_t RunningCount(const void* owner) const;

  void ResumeFixedStep() { RunPhase({WaitKind::FixedStep}); }
  void ResumeFrame() { RunPhase({WaitKind::NextFrame, WaitKind::Seconds, WaitKind::RealSeconds, WaitKind::Condition}); }
  void ResumeEndOfFrame() { RunPhase({WaitKind::EndOfFrame}); }
  // Frees the frames of finished and stopped routines that are not on the stack.
  void Cleanup();

  std::uint64_t phase() const { return phase_; }
  const Clock& clock() const { return clock_; }

 private:
  void RunPhase(std::initializer_list<WaitKind> kinds);
  bool Due(const RoutineState& s) const;
  void Resume(RoutineState& s);
  RoutineState* FindState(std::uint64_t id) const;

  const Clock& clock_;
  std::vector<std::unique_ptr<RoutineState>> states_;
  std::uint64_t nextId_ = 0;
  std::uint64_t phase_ = 1;
};

}  // namespace engine
