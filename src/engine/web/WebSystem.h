#pragma once

#include <chrono>

#include "engine/core/WorldSystem.h"
#include "engine/web/WebClient.h"

namespace engine {

class World;

// The world's web client, pumped at the end of every frame: callbacks run there, and a routine waiting
// for a request resumes in the next frame's routine phase. Game code reaches it as
// world.System<WebSystem>().client(); it lives as long as the world, across scene loads.
class WebSystem : public WorldSystem {
 public:
  explicit WebSystem(World&) {}

  WebClient& client() { return client_; }
  void FrameEnd() override {
    client_.Pump();
    if (pace_.count() > 0 && client_.pending() > 0) client_.WaitForAll(pace_);
  }

  // Headless frames take no real time, so a wait counted in frames would give up on a download after
  // microseconds. While a request is out, each frame then lasts at least `frame` of wall-clock time;
  // the wait ends early once every request out has its result (a local file takes a fraction of a
  // millisecond): the next frame's pump hands over what it would have after the whole wait.
  void PaceWhilePending(std::chrono::microseconds frame) { pace_ = frame; }

 private:
  WebClient client_;
  std::chrono::microseconds pace_{0};
};

}  // namespace engine
