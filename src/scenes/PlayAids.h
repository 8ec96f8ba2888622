#pragma once

namespace engine {
class World;
}

namespace freekick {

// The aids around the swipe: the swipe line and trail following the finger, the aim point the precision mode
// steers toward, and the camera's shake on every goal.
void BuildPlayAids(engine::World& world);

}  // namespace freekick
