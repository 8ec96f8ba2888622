#pragma once

#include "engine/core/WorldSystem.h"

namespace engine {
class World;
}

namespace engine::sdk {

// Advances the local SDKs' real-time delays by each frame's real time, at the end of the frame.
class SdkSystem : public WorldSystem {
 public:
  explicit SdkSystem(World& world) : world_(world) {}
  void FrameEnd() override;

 private:
  World& world_;
};

}  // namespace engine::sdk
