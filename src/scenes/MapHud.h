#pragma once

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace freekick {

class LevelInfo;

// The map's bars. Top: the lives (with the refill countdown), stars, coins, hard coins and tickets
// counters; a tap on a balance opens its offer panel. Bottom: the endless level, the big play button
// and the settings button. Each builder returns the bar; the buttons the scene wires are named.
struct MapBars {
  engine::GameObject* top = nullptr;
  engine::GameObject* bottom = nullptr;
  engine::Button* ticketsCounter = nullptr;
  engine::Button* play = nullptr;
  engine::Button* endless = nullptr;
  engine::Button* settings = nullptr;
};

inline constexpr float kTopBar = 170;
inline constexpr float kBottomBar = 210;

MapBars BuildMapBars(engine::GameObject& canvas, LevelInfo* endlessLevel);

}  // namespace freekick
