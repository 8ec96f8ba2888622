/*
 * Advances a world's clock and exposes the current world's clock through static getters.
 * BeginFrame moves game and real time forward, then NextFixedStep is called until it returns false
 * to let fixed time catch up. Without a world the getters return 0, or 1 for the time scale.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

void Clock::BeginFrame(double realDelta) {
  realDelta = std::max(0.0, realDelta);
  unscaledDeltaTime = realDelta;
  realtime += realDelta;
  // Capped before scaling, so a long stall advances game time less than realtime, and a scale of 0
  // freezes only game time.
  deltaTime = std::min(realDelta, kMaximumDeltaTime) * timeScale;
  time += deltaTime;
  ++frameCount;
}

bool Clock::NextFixedStep() {
  // A small tolerance keeps 0.008 steps from slipping a frame through rounding.
  if (fixedTime + kFixedDeltaTime > time + 1e-9) return false;
  // The remainder carries over: with 0.008 steps, a time of 0.020 gives two steps and leaves
  // 0.004.
  fixedTime += kFixedDeltaTime;
  return true;
}

namespace {
Clock* Current() {
  World* w = World::Current();
  return w ? &w->clock() : nullptr;
}
}  // namespace

float Time::time() { return static_cast<float>(timeAsDouble()); }
double Time::timeAsDouble() {
  const Clock* c = Current();
  if (!c) return 0;
  return c->inFixedStep ? c->fixedTime : c->time;
}
float Time::deltaTime() {
  const Clock* c = Current();
  if (!c) return 0;
  return static_cast<float>(c->inFixedStep ? Clock::kFixedDeltaTime : c->deltaTime);
}
float Time::unscaledDeltaTime() {
  const Clock* c = Current();
  return c ? static_cast<float>(c->unscaledDeltaTime) : 0.0f;
}
float Time::fixedTime() {
  const Clock* c = Current();
  return c ? static_cast<float>(c->fixedTime) : 0.0f;
}
float Time::timeScale() {
  const Clock* c = Current();
  return c ? static_cast<float>(c->timeScale) : 1.0f;
}
void Time::SetTimeScale(float scale) {
  // Negative scales become 0, so game time cannot run backwards.
  if (Clock* c = Current()) c->timeScale = std::max(0.0f, scale);
}
float Time::realtimeSinceStartup() { return static_cast<float>(realtimeAsDouble()); }
double Time::realtimeAsDouble() {
  const Clock* c = Current();
  return c ? c->realtime : 0.0;
}
std::int64_t Time::frameCount() {
  const Clock* c = Current();
  return c ? c->frameCount : 0;
}

}  // namespace engine
