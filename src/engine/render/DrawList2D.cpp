#include "engine/render/DrawList2D.h"

#include "engine/core/World.h"

namespace engine {

bool Rect::Contains(Vector2 p) const {
  return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
}

DrawList2D& DrawList2D::Frame() {
  static DrawList2D list;
  // A headless run has no presenter to clear the list, so a new frame of the current world starts it
  // afresh; the quads of the frame just stepped stay readable until then.
  static const World* stampWorld = nullptr;
  static std::int64_t stampFrame = -1;
  const World* world = World::Current();
  const std::int64_t frame = world ? world->clock().frameCount : 0;
  if (world != stampWorld || frame != stampFrame) {
    if (world == stampWorld) list.Clear();
    stampWorld = world;
    stampFrame = frame;
  }
  return list;
}

}  // namespace engine
