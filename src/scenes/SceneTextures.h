#pragma once

#include <memory>

#include "engine/core/Math.h"

namespace engine {
class Texture;
}

namespace freekick {

// Small textures the play scene draws in code where no art is needed.
class SceneTextures {
 public:
  // White mesh lines on clear, `cellsX` by `cellsY` meshes of the goal net. The whole panel is one
  // texture rather than a repeated cell: a finely repeated texture at a slant is what software GL
  // renders slowest.
  static std::shared_ptr<engine::Texture> NetMesh(int cellsX, int cellsY);
  // A white ring around a filled centre of the given colour, clear outside: the goal marker.
  static std::shared_ptr<engine::Texture> Target(engine::Color centre);
  // Alternating mown stripes of two greens, tiling along v.
  static std::shared_ptr<engine::Texture> Grass();
};

}  // namespace freekick
