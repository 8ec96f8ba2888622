#pragma once

namespace freekick {

// Scenario hooks into the UI: `tap NAME` finds the named element on screen, and the queries
// `visible NAME` and `text NAME`.
void RegisterUiQueries();

}  // namespace freekick
