#pragma once

namespace freekick {

// Scenario queries and event lines of the levels and play: level, score, shots, timeLeft, tickets,
// stars LEVELID, unlock LEVELID; "finish" when a result screen shows and "reward" when a box pays.
void RegisterPlayQueries();

}  // namespace freekick
