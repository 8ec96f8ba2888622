#pragma once

namespace engine {
class World;
}

namespace freekick {

class ClockInGame;
class HudSetter;

// The play scene's screen: score, star bars, shots and time counters, pause button, distance label and
// score pop-up, and the pause, win, lose and loading panels, all wired to one HudSetter.
HudSetter& BuildPlayHud(engine::World& world, ClockInGame& clock);

}  // namespace freekick
