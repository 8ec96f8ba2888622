#pragma once

namespace engine {
class World;
}

namespace freekick {

// The level map: the scrolling map of levels with its bars, the pre-game screen, the offer panels and
// hints, the message box, the reward pop-up and the story panels.
void BuildMapScene(engine::World& world);

}  // namespace freekick
