#pragma once

namespace freekick {

// Registers the scenario queries, commands and event lines of every game subsystem.
void RegisterGameQueries();

}  // namespace freekick
