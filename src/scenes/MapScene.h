#pragma once

namespace engine {
class World;
}

namespace freekick {

// A bare level map until the real one is built: a button per level in play order (open levels can be
// played), the endless level's button and the lives counter with its refill countdown.
void BuildMapScene(engine::World& world);

}  // namespace freekick
