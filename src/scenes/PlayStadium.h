#pragma once

#include <vector>

namespace engine {
class GameObject;
class Transform;
class World;
}  // namespace engine

namespace freekick {

// The stadiums around the pitch, one scene object each, the first shown until a level chooses; the
// advertising boards in front of the stand behind the goal; the crowd's figures, painted and modelled.
struct Stadiums {
  std::vector<engine::GameObject*> stadios;
};

// The look of each stadium, in the order levels number them.
Stadiums BuildStadiums(engine::World& world, engine::Transform* parent);

}  // namespace freekick
