#pragma once

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace freekick {

class PanelManager;

// The roulette panel ("RoulettePanel", closed by "RoulettePanelClose") in the screen that holds the
// tickets offers: the wheel with its pointer, the spin button, the mini roulette and the prize pop-up,
// wired to a RouletteManager on that screen. It opens from the map's "RouletteButton", placed on
// `map`, and from the ticket counter.
void BuildMapRoulette(engine::GameObject& map, PanelManager& panels, engine::Button& ticketsCounter);

}  // namespace freekick
