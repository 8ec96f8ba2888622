#pragma once

namespace engine {
class Animator;
class World;
}  // namespace engine

namespace freekick {

class ClockInGame;
class HudSetter;

// The play scene's screen: score, star bars, shots and time counters, pause button, distance label and
// score pop-up, the shot control (a finger that shows while the kicker holds for the swipe), and the
// pause, win, lose and loading panels, all wired to one HudSetter.
HudSetter& BuildPlayHud(engine::World& world, ClockInGame& clock, engine::Animator& kicker);

}  // namespace freekick
