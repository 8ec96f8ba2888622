#pragma once

namespace freekick {

// Queries on the play scene's dressing, crowd and sound.
void RegisterDressingQueries();

}  // namespace freekick
