#pragma once

#include <string>

namespace engine {
class Animator;
class GameObject;
class World;
}  // namespace engine

namespace freekick {

class ClockInGame;
class HudSetter;

// The play scene's screen: score, star bars, shots and time counters, pause button, distance label and
// score pop-up, the shot control (a finger that shows while the kicker holds for the swipe), and the
// pause, win, lose and loading panels, all wired to one HudSetter.
HudSetter& BuildPlayHud(engine::World& world, ClockInGame& clock, engine::Animator& kicker);

// A panel in the result screens' style on `canvas`: a dimmed cover named `name` holding its window
// (`name` + "Window", returned) with a title of the phrase file (`name` + "Title", the window's first
// child), for the other panels of the play scene.
engine::GameObject& BuildPlayWindow(engine::GameObject& canvas, const std::string& name, int titlePhrase,
                                    const std::string& title);

}  // namespace freekick
