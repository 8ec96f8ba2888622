#include "scenes/InitializeScene.h"

#include "engine/core/Engine.h"
#include "engine/sdkscreens/SdkScreens.h"

namespace freekick {

void BuildInitializeScene(engine::World& world) {
  // The services that live across scenes join here as they are built; for now the scene holds
  // only its root so a run can load it and wait on it.
  world.CreateGameObject("Initialize");
  // The local SDKs' screens (advert card, banner, the game services' lists) stay over every scene.
  engine::GameObject& sdkScreens = world.CreateGameObject("SdkScreens");
  sdkScreens.AddComponent<engine::SdkScreens>();
  engine::DontDestroyOnLoad(&sdkScreens);
}

}  // namespace freekick
