#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace freekick {

// The stadium's sound in play: the crowd's bed and its cheers and jeers, the goal's sound and the
// in-game music, each switched by its setting. `goalFx` is the goal effect the goal sound goes with.
void BuildPlaySound(engine::World& world, engine::GameObject& goalFx);

}  // namespace freekick
