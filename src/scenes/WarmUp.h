#pragma once

namespace engine {
class World;
}

namespace freekick {

// Loads ahead, inside a scene's builder, what the scene's wake and first Start would otherwise load in
// their own frame: the save store's values, the quest and item records and the web client. Each is
// loaded once per process (the client once per world), so a later scene passes through at no cost;
// in a staged build the pieces sit between the builder's checkpoints.
void WarmUpLoads(engine::World& world);

}  // namespace freekick
