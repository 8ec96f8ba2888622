#pragma once

namespace freekick {

// Scenario queries about the screen's layout: `screen` (its size, "WxH") and `onScreen NAME` (True when an
// element of that name is shown whole on the screen, not cut by its edges), so scenarios run with
// `--size` can check both orientations.
void RegisterScreenQueries();

}  // namespace freekick
