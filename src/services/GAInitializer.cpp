/*
 * Runs a replaceable start function on waking, so a replacement must be set before then.
 */
#include "services/GAInitializer.h"

#include "engine/core/Log.h"
#include "engine/sdk/Services.h"

namespace freekick {
namespace {

std::function<void()>& TheInitializer() {
  static std::function<void()> initialize = [] { engine::sdk::Services::secondaryAnalytics().Initialize(); };
  return initialize;
}

}  // namespace

void GAInitializer::SetInitializer(std::function<void()> initialize) {
  TheInitializer() = std::move(initialize);
}

void GAInitializer::Awake() {
  // An empty function means there is nothing to start; calling it would throw
  // std::bad_function_call.
  if (!TheInitializer()) {
    engine::Log::Debug("Second analytics back end: none to start");
    return;
  }
  TheInitializer()();
}

}  // namespace freekick
