#pragma once

namespace engine {
class GameObject;
}

namespace freekick {

// The game-services buttons (sign in or out, achievements, leaderboards, more games) and the privacy
// button, in a row block under the settings panel's toggles.
void BuildServicesButtons(engine::GameObject& settingsPanel);

// The rating prompt's panel "RateMePanel" (five stars, rate and later) with its RateMeManager on a holder
// under `canvas`, and the trigger that asks for it on the second showing of `screen` in a run.
// Returns the panel.
engine::GameObject& BuildRatePanel(engine::GameObject& canvas, engine::GameObject& screen);

}  // namespace freekick
