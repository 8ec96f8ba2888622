#pragma once

namespace freekick {

// Scenario queries of the game services: signedIn, achievement ID (unlocked), leaderboard ID (the best
// score, "none" without one); and the event line {"event":"openUrl","url":...} for every address the
// game asks to open.
void RegisterServicesQueries();

}  // namespace freekick
