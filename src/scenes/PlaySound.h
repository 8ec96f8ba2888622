#pragma once

namespace engine {
class World;
}

namespace freekick {

// The stadium's sound in play: the crowd's bed and its cheers and jeers, the goal's sound and the
// in-game music, each switched by its setting.
void BuildPlaySound(engine::World& world);

}  // namespace freekick
