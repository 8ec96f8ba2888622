#pragma once

#include <memory>
#include <utility>

#include "engine/core/Routine.h"
#include "engine/web/WebRequest.h"

namespace engine {

// In a routine: `auto r = co_await client.Get(url);` or `co_await WaitForRequest(r);`. Resumes in the
// first frame phase after the pump marked the request done and yields the request. A null request
// counts as done.
struct WaitForRequest {
  std::shared_ptr<WebRequest> request;

  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) {
    detail::SuspendOn(h, WaitKind::Condition, 0, [r = request] { return !r || r->isDone(); });
  }
  std::shared_ptr<WebRequest> await_resume() noexcept { return std::move(request); }
};

inline WaitForRequest operator co_await(std::shared_ptr<WebRequest> request) {
  return WaitForRequest{std::move(request)};
}

}  // namespace engine
