#pragma once

namespace freekick {

// Registers the box group templates that level records name in `boxesPrefab`: "BoxesCrystal",
// "BoxesTnt", "BoxesReward" and "BoxesMixed". Each is a row of boxes standing on the ground in front of
// the goal mouth, built around its root (the group's place).
void RegisterBoxTemplates();

}  // namespace freekick
