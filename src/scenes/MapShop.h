#pragma once

namespace engine {
class GameObject;
}

namespace freekick {

class PanelManager;

// The shop on the map: its ShopManager (purchase sound, 24-hour unlimited-lives clock) on `canvas`,
// with the offer panels' buttons bound to its exchanges by their names.
void BuildMapShop(engine::GameObject& canvas, PanelManager& panels);

}  // namespace freekick
