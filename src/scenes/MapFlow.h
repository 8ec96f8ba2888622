#pragma once

#include <vector>

namespace engine {
class GameObject;
}

namespace freekick {

// The map's flow around its panels: the panels the map opens by itself show one at a time, in the order
// of `automatic` (a pending story before all of them; `blockers` keep the map from opening `opened` even
// while they wait their turn), and the back key closes the top-most panel or, with none open, asks
// whether to leave the game (the "QuitPanel" on `panels`).
void BuildMapFlow(engine::GameObject& panels, std::vector<engine::GameObject*> automatic,
                  std::vector<engine::GameObject*> blockers, std::vector<engine::GameObject*> opened);

}  // namespace freekick
