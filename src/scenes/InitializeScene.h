#pragma once

namespace engine {
class World;
}

namespace freekick {

// The boot scene: creates the long-lived services, then moves on to the map.
void BuildInitializeScene(engine::World& world);

}  // namespace freekick
