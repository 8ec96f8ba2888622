#include "scenes/InitializeScene.h"

#include "engine/core/Engine.h"

namespace freekick {

void BuildInitializeScene(engine::World& world) {
  // The services that live across scenes join here as they are built; for now the scene holds
  // only its root so a run can load it and wait on it.
  world.CreateGameObject("Initialize");
}

}  // namespace freekick
