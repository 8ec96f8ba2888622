#pragma once

namespace freekick {

// The free-kick physics in scenarios: the "shot" and "result" event lines, and queries on the
// ball, the last report and the practice turns.
void RegisterPhysicsQueries();

}  // namespace freekick
