#pragma once

namespace engine {
class GameObject;
}

namespace freekick {

class PreGameSetter;

// The pre-game screen on `canvas` and the loading panel shown while the play scene loads.
PreGameSetter& BuildPreGame(engine::GameObject& canvas, engine::GameObject& loadingPanel);

// A full-screen loading panel with a spinner, closed.
engine::GameObject& BuildLoadingPanel(engine::GameObject& canvas);

}  // namespace freekick
