#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Texture;

// x, y = bottom-left corner, in pixels.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  bool Contains(Vector2 p) const;
};

struct Quad2D {
  Vector2 min{0, 0}, max{0, 0};  // glm leaves vectors uninitialised otherwise
  Vector2 uvMin{0, 0}, uvMax{1, 1};
  Color color;
  const Texture* texture = nullptr;  // nullptr = white
  bool clipped = false;
  Rect clip;  // scissor in pixels
};

// Screen-space quads in pixels, origin at the BOTTOM LEFT, drawn in order after the 3D scene.
class DrawList2D {
 public:
  void AddQuad(const Quad2D& quad) { quads_.push_back(quad); }
  void Clear() { quads_.clear(); }
  const std::vector<Quad2D>& quads() const { return quads_; }

  // The list for the current frame: the UI layer fills it during Render/OnGUI, the renderer draws it,
  // then clears it.
  static DrawList2D& Frame();

 private:
  std::vector<Quad2D> quads_;
};

}  // namespace engine
