#include "engine/sdk/SdkSystem.h"

#include "engine/core/World.h"
#include "engine/sdk/RealTimeScheduler.h"

namespace engine::sdk {

void SdkSystem::FrameEnd() {
  // Only the current world advances the clock, so a second world alive at once cannot double it.
  if (World::Current() == &world_) RealTimeScheduler::Advance(world_.clock().unscaledDeltaTime);
}

}  // namespace engine::sdk
