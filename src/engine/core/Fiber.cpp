/*
 * Gives a function its own mapped stack and moves between it and the resuming code with ucontext
 * switches. Resume records what the thread was running, marks this fiber as running and switches
 * in; Yield switches back to that point, and the next Resume continues after it. When the body
 * returns or throws, Entry marks the fiber finished and jumps to the caller for good. In sanitizer
 * builds each switch is announced before and completed after, so that AddressSanitizer knows which
 * stack is in use.
 */
#include "engine/core/Fiber.h"

#include <sys/mman.h>
#include <ucontext.h>

#include <cstdint>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define FREEKICK_FIBER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FREEKICK_FIBER_ASAN 1
#endif
#endif
#ifdef FREEKICK_FIBER_ASAN
#include <sanitizer/common_interface_defs.h>
#endif

namespace engine {
namespace {
// A guard page below the stack turns an overflow into a fault instead of a write into the heap.
constexpr size_t kGuardBytes = 4096;
}  // namespace

thread_local Fiber* Fiber::running_ = nullptr;

struct Fiber::Context {
  ucontext_t fiber{};
  ucontext_t caller{};
  // AddressSanitizer's view of the stack being left, kept across the switch.
  void* fakeStack = nullptr;
  const void* callerBottom = nullptr;
  size_t callerSize = 0;
};

Fiber::Fiber(std::function<void()> body, size_t stackBytes)
    : body_(std::move(body)), context_(std::make_unique<Context>()), stackBytes_(stackBytes) {
  void* mapped =
      mmap(nullptr, stackBytes_ + kGuardBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) throw std::bad_alloc();
  mprotect(mapped, kGuardBytes, PROT_NONE);
  stack_ = mapped;
  getcontext(&context_->fiber);
  // The usable stack starts just above the guard page, so a stack growing down past its end hits
  // the protected bytes.
  context_->fiber.uc_stack.ss_sp = static_cast<char*>(mapped) + kGuardBytes;
  context_->fiber.uc_stack.ss_size = stackBytes_;
  context_->fiber.uc_link = nullptr;
  // makecontext passes int-sized arguments, so the pointer travels in two halves that Entry joins
  // again: 0x00007F1234567890 is sent as low 0x34567890 and high 0x7F12.
  const auto self = reinterpret_cast<std::uintptr_t>(this);
  makecontext(&context_->fiber, reinterpret_cast<void (*)()>(&Fiber::Entry), 2,
              static_cast<unsigned>(self & 0xffffffffu), static_cast<unsigned>(self >> 32));
}

Fiber::~Fiber() {
  // A body still suspended is abandoned with its stack: callers run it to the end first.
  munmap(stack_, stackBytes_ + kGuardBytes);
}

void Fiber::Entry(unsigned low, unsigned high) {
  auto* self = reinterpret_cast<Fiber*>(static_cast<std::uintptr_t>(low) | static_cast<std::uintptr_t>(high) << 32);
#ifdef FREEKICK_FIBER_ASAN
  __sanitizer_finish_switch_fiber(nullptr, &self->context_->callerBottom, &self->context_->callerSize);
#endif
  // An exception cannot unwind past the base of this stack into Resume's frames, so it is stored
  // here and rethrown by Resume on the caller's stack.
  try {
    self->body_();
  } catch (...) {
    self->failure_ = std::current_exception();
  }
  self->finished_ = true;
  running_ = self->outer_;
#ifdef FREEKICK_FIBER_ASAN
  // Leaving for good: its fake stack goes with it.
  __sanitizer_start_switch_fiber(nullptr, self->context_->callerBottom, self->context_->callerSize);
#endif
  // Entry must not return: uc_link is null, and returning would then end the thread.
  setcontext(&self->context_->caller);
}

void Fiber::SwitchIn() {
#ifdef FREEKICK_FIBER_ASAN
  __sanitizer_start_switch_fiber(&context_->fakeStack, static_cast<char*>(stack_) + kGuardBytes, stackBytes_);
#endif
  swapcontext(&context_->caller, &context_->fiber);
#ifdef FREEKICK_FIBER_ASAN
  __sanitizer_finish_switch_fiber(context_->fakeStack, nullptr, nullptr);
#endif
}

void Fiber::SwitchOut() {
  void* fake = nullptr;
#ifdef FREEKICK_FIBER_ASAN
  __sanitizer_start_switch_fiber(&fake, context_->callerBottom, context_->callerSize);
#endif
  swapcontext(&context_->fiber, &context_->caller);
#ifdef FREEKICK_FIBER_ASAN
  __sanitizer_finish_switch_fiber(fake, &context_->callerBottom, &context_->callerSize);
#endif
  (void)fake;
}

bool Fiber::Resume() {
  if (finished_) return false;
  // Fibers can nest: if A resumes B, B's outer_ is A, and running_ goes back to A when B yields or
  // ends.
  outer_ = running_;
  running_ = this;
  SwitchIn();
  running_ = outer_;
  if (failure_) {
    auto failure = failure_;
    failure_ = nullptr;
    std::rethrow_exception(failure);
  }
  return !finished_;
}

void Fiber::Yield() {
  running_ = outer_;
  SwitchOut();
  running_ = this;
}

}  // namespace engine
