#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

// Small textures made in code for the renderer's own effects and for scenes without art.
class TextureGenerator {
 public:
  // White with alpha falling from 1 inside `solidFraction` of the radius to 0 at the rim, smoothly.
  static std::shared_ptr<Texture> RadialFalloff(int size, float solidFraction);
  // The soft dot particles use when their material has no texture; shared.
  static std::shared_ptr<Texture> SoftDot();
  static std::shared_ptr<Texture> Checker(int size, int cells, Color a, Color b);
  // One column from `top` down to `bottom`, smoothly; stretched over whatever it covers.
  static std::shared_ptr<Texture> Gradient(int height, Color top, Color bottom);
  // Horizontal bands of two colours, `bands` of them from top to bottom, repeating.
  static std::shared_ptr<Texture> Stripes(int width, int height, int bands, Color a, Color b);
};

}  // namespace engine
