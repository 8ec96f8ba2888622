#pragma once

namespace freekick {

// Registers every scene of the game with its name and build index.
void RegisterScenes();

}  // namespace freekick
