#pragma once

#include <algorithm>

#include "engine/core/Math.h"
#include "engine/render/DrawList2D.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;
class RectTransform;

inline Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// One UI element as the UI system sees it while walking a canvas in drawing order.
struct UiNode {
  Canvas* canvas = nullptr;
  GameObject* gameObject = nullptr;
  RectTransform* rectTransform = nullptr;
  Graphic* graphic = nullptr;  // the live graphic on the object, if any
  bool drawsGraphic = true;    // false for a mask that hides its own graphic
  Matrix4 toScreen{1.0f};      // element space to pixels
  Rect localRect;              // the element's rect in its own space
  Rect screenRect;             // bounds in pixels
  bool clipped = false;        // inside a mask: only `clip` shows
  Rect clip;
  float alpha = 1;  // product of the canvas groups above
  bool blocksRaycasts = true;
  bool interactable = true;  // every canvas group above allows interaction

  Rect visibleRect() const { return clipped ? Intersect(screenRect, clip) : screenRect; }
  // Pixels per element unit along y (text sizes follow it).
  float pixelsPerUnit() const { return glm::length(Vector3(toScreen[1])); }
  // Whether a pixel falls on the element's rect (its own, possibly rotated, rectangle) and inside
  // its mask.
  bool Hits(Vector2 pixel) const {
    if (clipped && !clip.Contains(pixel)) return false;
    if (!screenRect.Contains(pixel)) return false;
    const Vector4 local = glm::inverse(toScreen) * Vector4(pixel.x, pixel.y, 0, 1);
    return localRect.Contains({local.x, local.y});
  }
};

}  // namespace engine
