/*
 * Keeps a UI element's anchored layout and its Transform's local position in step. Layout setters
 * adopt outside moves for the whole subtree, change the fields, then place the subtree again. The
 * position last written and its parent are remembered, which tells a move made elsewhere from the
 * element's own placement. Sizes are not cached: each query works up through the parent rects.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

RectTransform& RectTransform::Of(GameObject& object) {
  if (auto* rt = object.GetComponent<RectTransform>()) return *rt;
  return object.AddComponent<RectTransform>();
}

RectTransform* RectTransform::parentRect() const {
  const Transform* parent = transform().parent();
  return parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::canvas() const {
  Canvas* found = nullptr;
  for (const Transform* t = &transform(); t; t = t->parent()) {
    // Does not stop at the first match, so a nested canvas gives way to the outermost one.
    if (auto* c = t->gameObject().GetComponent<Canvas>()) found = c;
  }
  return found;
}

Rect RectTransform::rect() const {
  const RectTransform* parent = parentRect();
  return rectWithin(parent ? parent->size() : Vector2{0, 0});
}

Rect RectTransform::rectWithin(Vector2 parentSize) const {
  // With a parent 200 wide, anchors 0 and 1 and a size delta of -20, the width is 180; a pivot of
  // 0.5 puts x at -90.
  const Vector2 size = parentSize * (anchorMax_ - anchorMin_) + sizeDelta_;
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::size() const {
  const Rect r = rect();
  return {r.width, r.height};
}

Vector2 RectTransform::AnchorReference() const {
  const RectTransform* parent = parentRect();
  if (!parent) return {0, 0};
  const Rect p = parent->rect();
  // The pivot picks the point between the anchors. In a parent 200 wide with a centred pivot, p.x
  // is -100, so anchors both at 1 give 100.
  const Vector2 at = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
  return Vector2{p.x, p.y} + Vector2{p.width, p.height} * at;
}

void RectTransform::Adopt() const {
  const Vector3 local = transform().localPosition();
  const Vector2 now{local.x, local.y};
  // The parent is compared too, because the same local position means another anchored position
  // under a new parent.
  if (adopted_ && now == written_ && transform().parent() == placedParent_) return;
  // Measured against the current anchors and parent size, so this must run before either changes.
  anchoredPosition_ = now - AnchorReference();
  written_ = now;
  placedParent_ = transform().parent();
  adopted_ = true;
}

void RectTransform::PlaceSelf() {
  Adopt();
  const Vector2 wanted = AnchorReference() + anchoredPosition_;
  const Vector3 local = transform().localPosition();
  if (wanted.x != local.x || wanted.y != local.y) transform().SetLocalPosition({wanted.x, wanted.y, local.z});
  // Recorded even when nothing moved, so the next Adopt doesn't take this placement for an outside
  // move.
  written_ = wanted;
  placedParent_ = transform().parent();
}

void RectTransform::AdoptSubtree() {
  // Descendants adopt as well, since a change here can shift the reference points they measure
  // from. The walk ends at a child without a RectTransform.
  Adopt();
  for (const Transform* child : transform().children()) {
    if (auto* rt = child->gameObject().GetComponent<RectTransform>()) rt->AdoptSubtree();
  }
}

void RectTransform::PlaceSubtree() {
  PlaceSelf();
  for (const Transform* child : transform().children()) {
    if (auto* rt = child->gameObject().GetComponent<RectTransform>()) rt->PlaceSubtree();
  }
}

void RectTransform::SetAnchorMin(Vector2 value) {
  ChangeLayout([&] { anchorMin_ = value; });
}
void RectTransform::SetAnchorMax(Vector2 value) {
  ChangeLayout([&] { anchorMax_ = value; });
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  ChangeLayout([&] {
    anchorMin_ = min;
    anchorMax_ = max;
  });
}
void RectTransform::SetPivot(Vector2 value) {
  ChangeLayout([&] { pivot_ = value; });
}
void RectTransform::SetSizeDelta(Vector2 value) {
  ChangeLayout([&] { sizeDelta_ = value; });
}

Vector2 RectTransform::anchoredPosition() const {
  Adopt();
  return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
  // Brings the record up to date first; otherwise the Adopt inside PlaceSelf could overwrite the
  // new value with the old place.
  Adopt();
  anchoredPosition_ = value;
  PlaceSelf();
}

Vector2 RectTransform::offsetMin() const {
  return anchoredPosition() - sizeDelta_ * pivot_;
}

Vector2 RectTransform::offsetMax() const {
  return anchoredPosition() + sizeDelta_ * (Vector2{1, 1} - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 value) {
  const Vector2 shift = value - offsetMin();
  ChangeLayout([&] {
    // Moves the lower-left corner and leaves the upper-right one. With size 100, pivot 0.5 and
    // position 0, going from -50 to -30 shifts by 20: size 80, position 10, and the far corner
    // stays at 50.
    sizeDelta_ -= shift;
    anchoredPosition_ += shift * (Vector2{1, 1} - pivot_);
  });
}

void RectTransform::SetOffsetMax(Vector2 value) {
  const Vector2 shift = value - offsetMax();
  ChangeLayout([&] {
    sizeDelta_ += shift;
    // The mirror case: the pivot takes its own share of the shift, none at pivot 0.
    anchoredPosition_ += shift * pivot_;
  });
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  const Rect r = rect();
  const Transform& t = transform();
  return {t.TransformPoint({r.x, r.y, 0}), t.TransformPoint({r.x, r.y + r.height, 0}),
          t.TransformPoint({r.x + r.width, r.y + r.height, 0}), t.TransformPoint({r.x + r.width, r.y, 0})};
}

Rect RectTransform::screenRect() const {
  const auto corners = GetWorldCorners();
  // Starts from a real corner, so the bounds never include the origin by accident. A rotated
  // element gets a box larger than itself.
  Vector2 lo{corners[0].x, corners[0].y}, hi = lo;
  for (const Vector3& c : corners) {
    lo = glm::min(lo, Vector2{c.x, c.y});
    hi = glm::max(hi, Vector2{c.x, c.y});
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace engine
