#pragma once

namespace engine {
class World;
}

namespace freekick {

// "DemoServices" (--demo services): the map signed in to the local game services with a few scores and
// achievements, then in turn the settings panel with the services buttons (from 1.5 s), the rating
// prompt with four stars (from 3 s), the achievements screen (from 4.5 s) and the leaderboard (from 6 s).
void BuildDemoServicesScene(engine::World& world);

}  // namespace freekick
