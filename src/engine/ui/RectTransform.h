#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList2D.h"

namespace engine {

class Canvas;

// Rect layout of a UI element. The element's Transform stays the truth for where it is: its local
// position is the pivot's place in the parent's rect, measured from the parent's pivot, so moves,
// scales and tweens of the Transform show on screen and UI points convert with TransformPoint like any
// other object's. The anchored position (the pivot relative to the anchors' reference point) is kept
// across changes of the parent's size: when the parent's rect changes, the element is re-placed.
//
// Sizes are in canvas units; on a screen canvas the world space is pixels with the origin at the
// bottom left.
class RectTransform : public Component {
 public:
  // The element's RectTransform, added when the object has none yet.
  static RectTransform& Of(GameObject& object);

  Vector2 anchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vector2 value);
  Vector2 anchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vector2 value);
  void SetAnchors(Vector2 min, Vector2 max);
  Vector2 pivot() const { return pivot_; }
  void SetPivot(Vector2 value);
  // The size beyond the part the anchors give: with anchors together this is the size.
  Vector2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 value);
  Vector2 anchoredPosition() const;
  void SetAnchoredPosition(Vector2 value);
  // The lower-left corner relative to the lower-left anchor, and the upper-right corner relative to
  // the upper-right anchor: margins of a stretched element.
  Vector2 offsetMin() const;
  void SetOffsetMin(Vector2 value);
  Vector2 offsetMax() const;
  void SetOffsetMax(Vector2 value);

  // In the element's own units, relative to its pivot (x, y = the lower-left corner).
  Rect rect() const;
  // The same for a parent whose rect is `parentSize` (zero: no parent rect).
  Rect rectWithin(Vector2 parentSize) const;
  Vector2 size() const;
  // Lower left, upper left, upper right, lower right, in world space.
  std::array<Vector3, 4> GetWorldCorners() const;
  // Axis-aligned bounds of the world corners; pixels on a screen canvas.
  Rect screenRect() const;

  RectTransform* parentRect() const;
  // The root canvas above (or on) this element, if any.
  Canvas* canvas() const;

  // Left out of drawing, with everything under it, while a child of `parent` (hit tests and queries
  // still see it): a scroll view culls its content's children far outside its view. Null draws it.
  const Transform* culledUnder() const { return culledUnder_; }
  void SetCulledUnder(const Transform* parent) { culledUnder_ = parent; }

 private:
  friend class Canvas;

  Vector2 AnchorReference() const;
  // Takes a move made through the Transform (or a new parent) as the new anchored position.
  void Adopt() const;
  void PlaceSelf();
  void AdoptSubtree();
  void PlaceSubtree();
  template <class F>
  void ChangeLayout(F&& change) {
    AdoptSubtree();
    change();
    PlaceSubtree();
  }

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100, 100};
  mutable Vector2 anchoredPosition_{0, 0};
  mutable Vector2 written_{0, 0};
  mutable const Transform* placedParent_ = nullptr;
  mutable bool adopted_ = false;
  const Transform* culledUnder_ = nullptr;
};

}  // namespace engine
