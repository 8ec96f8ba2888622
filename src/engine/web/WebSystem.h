#pragma once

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
  void FrameEnd() override { client_.Pump(); }

 private:
  WebClient client_;
};

}  // namespace engine
