#pragma once

namespace engine {
class World;
}

namespace freekick {

// Dresses the play scene after the level: the stadium and its target groups, the goalkeeper's and the
// wall's outfits with the corner flags, the empty goal of some levels and the wall's jump.
void BuildPlayDressing(engine::World& world);

}  // namespace freekick
