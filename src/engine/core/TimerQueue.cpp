/*
 * Keeps delayed and repeating calls in one unsorted list and runs them when RunDue is given the
 * current time. Cancelling only marks entries, so a running call may do it; RunDue skips the
 * marked ones and erases them after its loop. An entry with an owner also carries its life token
 * and is dropped once that has expired.
 */
#include "engine/core/TimerQueue.h"

#include <algorithm>

namespace engine {

std::uint64_t TimerQueue::Schedule(const Object* owner, std::string name, double due, double interval,
                                   std::function<void()> fn) {
  Timer t;
  t.seq = ++nextSeq_;
  t.owner = owner;
  if (owner) {
    t.life = owner->lifeToken();
    t.tracked = true;
  }
  t.name = std::move(name);
  t.due = due;
  t.interval = interval;
  t.fn = std::move(fn);
  timers_.push_back(std::move(t));
  return nextSeq_;
}

void TimerQueue::Cancel(const void* owner, std::string_view name) {
  for (Timer& t : timers_) {
    if (t.owner == owner && t.name == name) t.cancelled = true;
  }
}

void TimerQueue::CancelAll(const void* owner) {
  for (Timer& t : timers_) {
    if (t.owner == owner) t.cancelled = true;
  }
}

bool TimerQueue::IsPending(const void* owner, std::string_view name) const {
  return std::any_of(timers_.begin(), timers_.end(),
                     [&](const Timer& t) { return !t.cancelled && t.owner == owner && t.name == name; });
}

bool TimerQueue::IsPending(const void* owner) const {
  return std::any_of(timers_.begin(), timers_.end(),
                     [&](const Timer& t) { return !t.cancelled && t.owner == owner; });
}

void TimerQueue::RunDue(double now) {
  // Calls may schedule or cancel others, so pick the earliest due one afresh each time; a call
  // scheduled while running is considered only from the next frame on if it is due later than now.
  const std::uint64_t lastSeq = nextSeq_;
  for (;;) {
    Timer* next = nullptr;
    for (Timer& t : timers_) {
      // A call scheduled during this run waits for the next one even if already due, so one that
      // reschedules itself without delay cannot loop here forever.
      if (t.cancelled || t.seq > lastSeq || t.due > now + 1e-9) continue;
      if (t.tracked && t.life.expired()) {
        t.cancelled = true;
        continue;
      }
      if (!next || t.due < next->due || (t.due == next->due && t.seq < next->seq)) next = &t;
    }
    if (!next) break;
    // Copied, because fn may schedule a call and reallocate timers_, which leaves next dangling.
    std::function<void()> fn = next->fn;
    if (next->interval > 0) {
      // Stepping from the old due time catches up on missed repeats: due 1.0, interval 0.5 and now
      // 2.1 runs it for 1.0, 1.5 and 2.0.
      next->due += next->interval;
    } else {
      next->cancelled = true;
    }
    fn();
  }
  timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const Timer& t) { return t.cancelled; }),
                timers_.end());
}

}  // namespace engine
