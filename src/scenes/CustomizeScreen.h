#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace freekick {

class PanelManager;

// The customization screen on its own canvas under the map's panels (so an offer panel opened by a
// purchase the player cannot pay shows over it): the six tabs, the arrows, the item card with Buy and
// Equip, and the 3D studio that shows while the screen does. It opens from CustomizeButton on
// `map` and from the customization hint's OK button; the map and the quests canvas hide meanwhile.
void BuildCustomizeScreen(engine::World& world, engine::GameObject& map, engine::GameObject& quests,
                          PanelManager& panels);

}  // namespace freekick
