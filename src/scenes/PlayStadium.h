#pragma once

#include <vector>

namespace engine {
class GameObject;
class Transform;
class World;
}  // namespace engine

namespace freekick {

class StadiumLook;

// The stadiums around the pitch, one scene object each, the first shown until a level chooses; the
// advertising boards in front of the stand behind the goal; the crowd's figures, painted and modelled.
struct Stadiums {
  std::vector<engine::GameObject*> stadios;
  // Each stadium's sky and light, for the builder to point at the scene's camera and sun.
  std::vector<StadiumLook*> looks;
};

// The look of each stadium, in the order levels number them.
Stadiums BuildStadiums(engine::World& world, engine::Transform* parent);

}  // namespace freekick
