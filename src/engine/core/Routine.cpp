/*
 * Runs coroutines across frames. Start takes the handle out of a Routine, files it in a
 * RoutineState and resumes it up to its first wait. Each wait goes through SuspendOn, which
 * records in that state what to wait for, and RunPhase later resumes those that are due. Nested
 * routines share their caller's state, whose current handle names the one to resume. Stopping only
 * sets a flag; Cleanup frees the frames later.
 */
#include "engine/core/Routine.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = other.handle_;
    other.handle_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
  RoutineState* state = parent.promise().state;
  // The child needs the state before it runs, so that its own waits land on the same record.
  // Returning its handle starts it at once.
  handle_.promise().state = state;
  handle_.promise().continuation = parent;
  if (state) state->current = handle_;
  return handle_;
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  promise_type& p = h.promise();
  // After a failure the caller is not resumed: the whole chain ends, and finished() reports it
  // through the failed flag.
  if (p.continuation && p.state && !p.state->failed) {
    p.state->current = p.continuation;
    return p.continuation;
  }
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
  try {
    // Rethrown only to learn its type; the exception goes no further than this function.
    throw;
  } catch (const std::exception& e) {
    Log::Errorf("Routine stopped by an exception: {}", e.what());
  } catch (...) {
    Log::Error("Routine stopped by an unknown exception");
  }
  if (state) state->failed = true;
}

void detail::SuspendOn(Routine::Handle h, WaitKind kind, double seconds, std::function<bool()> condition) {
  RoutineState* s = h.promise().state;
  if (!s) return;
  World* world = World::Current();
  s->current = h;
  s->wait = kind;
  s->condition = std::move(condition);
  s->until = 0;
  if (world) {
    const Clock& c = world->clock();
    if (kind == WaitKind::Seconds) s->until = (c.inFixedStep ? c.fixedTime : c.time) + seconds;
    if (kind == WaitKind::RealSeconds) s->until = c.realtime + seconds;
    // Stamps the running phase so RunPhase skips this routine until the next: one that waits again
    // during phase 7 is first considered in phase 8.
    s->suspendedInPhase = world->routines().phase();
  }
}

BasicWait<WaitKind::Condition> WaitForRoutine(Coroutine routine) {
  // Captures the id rather than a state pointer, so a routine already cleaned up simply counts as
  // ended.
  return WaitUntil([routine] {
    World* w = World::Current();
    return !w || !w->routines().IsRunning(routine);
  });
}

RoutineScheduler::~RoutineScheduler() {
  for (auto& s : states_) {
    if (s->root) s->root.destroy();
  }
}

Coroutine RoutineScheduler::Start(const void* owner, Routine routine) {
  auto state = std::make_unique<RoutineState>();
  state->id = ++nextId_;
  state->owner = owner;
  state->root = routine.Release();
  // An empty Routine yields a Coroutine with id 0, which tests false.
  if (!state->root) return {};
  state->root.promise().state = state.get();
  state->current = state->root;
  // The state is heap-allocated, so this reference holds even if the resumed routine starts others
  // and states_ reallocates.
  RoutineState& s = *state;
  states_.push_back(std::move(state));
  Resume(s);
  return {s.id};
}

void RoutineScheduler::Resume(RoutineState& s) {
  s.wait = WaitKind::None;
  // Marks the routine as on the stack, which keeps RunPhase from re-entering it and Cleanup from
  // destroying its frame.
  s.running = true;
  s.current.resume();
  s.running = false;
}

bool RoutineScheduler::Due(const RoutineState& s) const {
  switch (s.wait) {
    case WaitKind::NextFrame:
    case WaitKind::EndOfFrame:
    case WaitKind::FixedStep: return true;
    // A small tolerance so a wait of n frame deltas ends on the n-th frame despite rounding.
    case WaitKind::Seconds: return clock_.time + 1e-9 >= s.until;
    case WaitKind::RealSeconds: return clock_.realtime + 1e-9 >= s.until;
    case WaitKind::Condition: return !s.condition || s.condition();
    case WaitKind::None: return false;
  }
  return false;
}

void RoutineScheduler::RunPhase(std::initializer_list<WaitKind> kinds) {
  const std::uint64_t phase = ++phase_;
  // Fixed up front, so routines started during the phase are not visited. Cleanup must not run
  // inside a phase, as erasing would shrink the vector beneath this count.
  const size_t count = states_.size();
  for (size_t i = 0; i < count; ++i) {
    RoutineState& s = *states_[i];
    if (s.finished() || s.running || s.suspendedInPhase >= phase) continue;
    if (std::find(kinds.begin(), kinds.end(), s.wait) == kinds.end()) continue;
    if (Due(s)) Resume(s);
  }
}

void RoutineScheduler::Cleanup() {
  auto dead = [](const std::unique_ptr<RoutineState>& s) { return s->finished() && !s->running; };
  for (auto& s : states_) {
    if (dead(s) && s->root) {
      // The state holds a bare handle, so erasing it would not free the frame. Destroying the root
      // also destroys the nested Routine objects living in its frame.
      s->root.destroy();
      s->root = {};
    }
  }
  states_.erase(std::remove_if(states_.begin(), states_.end(), dead), states_.end());
}

RoutineState* RoutineScheduler::FindState(std::uint64_t id) const {
  for (const auto& s : states_) {
    if (s->id == id) return s.get();
  }
  return nullptr;
}

void RoutineScheduler::Stop(Coroutine routine) {
  // Only a flag, because a routine may stop itself while running. Ids start at 1, so a default
  // Coroutine matches nothing.
  if (RoutineState* s = FindState(routine.id)) s->stopped = true;
}

void RoutineScheduler::StopAll(const void* owner) {
  for (auto& s : states_) {
    if (s->owner == owner) s->stopped = true;
  }
}

bool RoutineScheduler::IsRunning(Coroutine routine) const {
  const RoutineState* s = FindState(routine.id);
  return s && !s->finished();
}

size_t RoutineScheduler::RunningCount(const void* owner) const {
  return std::count_if(states_.begin(), states_.end(),
                       [owner](const auto& s) { return s->owner == owner && !s->finished(); });
}

}  // namespace engine
