/*
 * Passes routines and delayed calls on to the world's routine and timer services, with this
 * behaviour as their owner, and resolves operation names in the behaviour's own table. A delayed
 * call carries the name rather than the function, so CallOperation looks it up when the timer
 * fires and runs whatever is registered by then.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

Behaviour::~Behaviour() = default;

Coroutine Behaviour::StartCoroutine(Routine routine) {
  // The enabled flag is not consulted: a disabled behaviour on an active object can still start
  // routines. A refused start returns an empty Coroutine.
  if (isDestroyed() || !gameObject().activeInHierarchy()) {
    Log::Warningf("Routine not started: \"{}\" is inactive", name());
    return {};
  }
  return world().routines().Start(this, std::move(routine));
}

void Behaviour::StopCoroutine(Coroutine routine) { world().routines().Stop(routine); }
void Behaviour::StopAllCoroutines() { world().routines().StopAll(this); }

void Behaviour::Invoke(std::string_view operation, float delaySeconds) {
  InvokeRepeating(operation, delaySeconds, -1.0f);
}

void Behaviour::InvokeRepeating(std::string_view operation, float delaySeconds, float repeatRate) {
  if (!HasOperation(operation)) {
    Log::Warningf("Invoke: \"{}\" has no operation \"{}\"", name(), operation);
    return;
  }
  // The timer's callback runs after this call has returned, when the caller's view may no longer
  // be valid, so it captures an owned copy.
  std::string op(operation);
  World& w = world();
  // A negative delay counts as zero: at time 10, a delay of 3 is due at 13 and a delay of -2 at
  // 10.
  w.timers().Schedule(this, op, w.clock().time + std::max(0.0f, delaySeconds), repeatRate,
                      [this, op] { CallOperation(op); });
}

void Behaviour::CancelInvoke(std::string_view operation) { world().timers().Cancel(this, operation); }
void Behaviour::CancelInvoke() { world().timers().CancelAll(this); }
bool Behaviour::IsInvoking(std::string_view operation) const { return world().timers().IsPending(this, operation); }
bool Behaviour::IsInvoking() const { return world().timers().IsPending(this); }

bool Behaviour::HasOperation(std::string_view name) const { return operations_.find(name) != operations_.end(); }

bool Behaviour::CallOperation(std::string_view opName) {
  auto it = operations_.find(opName);
  if (it == operations_.end()) {
    Log::Warningf("\"{}\" has no operation \"{}\"", name(), opName);
    return false;
  }
  Operation op = it->second;  // the operation may replace the table entry while running
  op();
  return true;
}

}  // namespace engine
