/*
 * Slides a content rect under a viewport, comparing their bounds in the viewport's local space.
 * Drag handlers write the content's position directly; LateUpdate then lets Move spring, glide or
 * measure speed, and culls children at the resulting position. velocity_ links the two: Move
 * measures it during a drag and spends it after release. Content and viewport are raw pointers
 * paired with life tokens, so the code reaches them through content() and viewport() and copes
 * with null.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiGeometry.h"

namespace engine {
namespace {

// The resistance of a drag past the edge: the content follows less and less, never more than one
// viewport size beyond it.
float RubberDelta(float overStretch, float viewSize) {
  if (viewSize <= 0) return 0;
  // A pull of 100 in a view of 100 gives (1 - 1 / 1.55) * 100, about 35; a pull of 1000 gives
  // about 85.
  return (1 - 1 / (std::fabs(overStretch) * 0.55f / viewSize + 1)) * viewSize * Mathf::Sign(overStretch);
}

// A critically damped spring towards `target` that keeps its speed in `velocity` between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  // Keeps omega finite when the elasticity is set to 0.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2 / smoothTime;
  const float x = omega * dt;
  // Approximates exp(-x) and stays between 0 and 1 for positive x, so a long frame cannot make the
  // spring blow up.
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float result = target + (change + temp) * decay;
  if ((target - current > 0) == (result > target)) {  // never overshoot
    result = target;
    velocity = 0;
  }
  return result;
}

}  // namespace

RectTransform* ScrollRect::content() const {
  return contentLife_.expired() ? nullptr : content_;
}

void ScrollRect::SetContent(RectTransform* content) {
  // Must run before content_ changes: it reaches only the current content, so the old children
  // would stay culled.
  CullContent(true);
  content_ = content;
  contentLife_ = content ? content->lifeToken() : Object::LifeToken{};
  // Stops Move from reading the jump between two contents as movement or speed.
  hasPrevious_ = false;
}

RectTransform* ScrollRect::viewport() const {
  if (!viewportLife_.expired() && viewport_) return viewport_;
  return GetComponent<RectTransform>();
}

void ScrollRect::SetViewport(RectTransform* viewport) {
  viewport_ = viewport;
  viewportLife_ = viewport ? viewport->lifeToken() : Object::LifeToken{};
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
  const RectTransform* view = viewport();
  if (!view) return {};
  const Rect r = view->rect();
  return {{r.x, r.y}, {r.x + r.width, r.y + r.height}};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
  const RectTransform* view = viewport();
  const RectTransform* c = content();
  if (!view || !c) return {};
  Bounds b;
  bool first = true;
  for (const Vector3& corner : c->GetWorldCorners()) {
    const Vector3 local = view->transform().InverseTransformPoint(corner);
    const Vector2 p{local.x, local.y};
    b.min = first ? p : glm::min(b.min, p);
    b.max = first ? p : glm::max(b.max, p);
    first = false;
  }
  // A content smaller than the view counts as the view's size, grown around its pivot.
  const Vector2 excess = ViewBounds().size() - b.size();
  const Vector2 pivot = c->pivot();
  for (int axis = 0; axis < 2; ++axis) {
    // With a view 100 high, a content 60 high and pivot y 1, the excess of 40 all goes below and
    // the top edge stays.
    if (excess[axis] <= 0) continue;
    b.min[axis] -= excess[axis] * pivot[axis];
    b.max[axis] += excess[axis] * (1 - pivot[axis]);
  }
  return b;
}

Vector2 ScrollRect::OffsetFor(Vector2 delta) const {
  Vector2 offset{0, 0};
  if (movementType_ == MovementType::Unrestricted) return offset;
  const Bounds view = ViewBounds();
  const Bounds c = ContentBounds();
  for (int axis = 0; axis < 2; ++axis) {
    if (!Scrolls(axis)) continue;
    const float min = c.min[axis] + delta[axis];
    const float max = c.max[axis] + delta[axis];
    // The content's bounds cover at least the view's size, so at most one side shows a gap. View
    // 0..100 and content 0..300 moved by 20 give an offset of -20.
    if (min > view.min[axis]) {
      offset[axis] = view.min[axis] - min;
    } else if (max < view.max[axis]) {
      offset[axis] = view.max[axis] - max;
    }
  }
  return offset;
}

Vector2 ScrollRect::ToViewport(Vector2 pixel) const {
  const RectTransform* view = viewport();
  if (!view) return pixel;
  const Vector3 local = view->transform().InverseTransformPoint({pixel.x, pixel.y, 0});
  return {local.x, local.y};
}

Vector2 ScrollRect::normalizedPosition() const {
  const Bounds view = ViewBounds();
  const Bounds c = ContentBounds();
  Vector2 out{0, 0};
  for (int axis = 0; axis < 2; ++axis) {
    const float hidden = c.size()[axis] - view.size()[axis];
    // View 0..100 over content -50..250 hides 200 and reads 50 / 200 = 0.25.
    if (hidden > 0.001f) out[axis] = (view.min[axis] - c.min[axis]) / hidden;
  }
  return out;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
  SetNormalizedAxis(0, position.x);
  SetNormalizedAxis(1, position.y);
}
void ScrollRect::SetHorizontalNormalizedPosition(float value) {
  SetNormalizedAxis(0, value);
}
void ScrollRect::SetVerticalNormalizedPosition(float value) {
  SetNormalizedAxis(1, value);
}

void ScrollRect::SetNormalizedAxis(int axis, float value) {
  RectTransform* c = content();
  if (!c) return;
  const Bounds view = ViewBounds();
  const Bounds bounds = ContentBounds();
  const float hidden = bounds.size()[axis] - view.size()[axis];
  // The inverse of normalizedPosition: 0.25 with 200 hidden puts the content's lower edge 50 below
  // the view's. The value is not clamped, and the horizontal and vertical switches are not
  // consulted here.
  const float wantedMin = view.min[axis] - value * std::max(0.0f, hidden);
  const float delta = wantedMin - bounds.min[axis];
  if (std::fabs(delta) < 0.001f) return;
  Vector2 p = c->anchoredPosition();
  p[axis] += delta;
  c->SetAnchoredPosition(p);
}

void ScrollRect::SetContentPosition(Vector2 position) {
  RectTransform* c = content();
  if (!c) return;
  const Vector2 now = c->anchoredPosition();
  if (!horizontal_) position.x = now.x;
  if (!vertical_) position.y = now.y;
  if (position != now) c->SetAnchoredPosition(position);
}

void ScrollRect::OnInitializePotentialDrag(const PointerEventData&) {
  velocity_ = {0, 0};
}

void ScrollRect::OnBeginDrag(const PointerEventData& data) {
  if (!isActiveAndEnabled() || !content()) return;
  // OnDrag works from these two fixed starts instead of adding up steps, so rounding does not
  // build up.
  pointerStart_ = ToViewport(data.position);
  contentStart_ = content()->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(const PointerEventData& data) {
  RectTransform* c = content();
  if (!dragging_ || !c) return;
  Vector2 position = contentStart_ + (ToViewport(data.position) - pointerStart_);
  const Vector2 offset = OffsetFor(position - c->anchoredPosition());
  position += offset;
  if (movementType_ == MovementType::Elastic) {
    const Vector2 view = ViewBounds().size();
    for (int axis = 0; axis < 2; ++axis) {
      // The position now sits at the edge and part of the excess is given back: with a view of
      // 100, an offset of -100 leaves the content about 35 past it.
      if (offset[axis] != 0) position[axis] -= RubberDelta(offset[axis], view[axis]);
    }
  }
  SetContentPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
  dragging_ = false;
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = {0, 0};
  CullContent(true);
}

void ScrollRect::LateUpdate() {
  Move();
  CullContent();
}

void ScrollRect::CullContent(bool none) {
  // Headless nothing is drawn, so nothing needs culling.
  if (!none && !RenderSystem::presenting()) return;
  RectTransform* c = content();
  if (!c) return;
  const RectTransform* view = viewport();
  const Mask* mask = view ? view->GetComponent<Mask>() : nullptr;
  // Without an active mask, children outside the view can still be seen and must not be culled.
  none = none || !mask || !mask->isActiveAndEnabled();
  // The view, grown by its own size on every side, in the content's units.
  Rect near{};
  if (!none) {
    Vector2 lo{0, 0}, hi{0, 0};
    bool first = true;
    for (const Vector3& corner : view->GetWorldCorners()) {
      const Vector3 local = c->transform().InverseTransformPoint(corner);
      lo = first ? Vector2{local} : glm::min(lo, Vector2{local});
      hi = first ? Vector2{local} : glm::max(hi, Vector2{local});
      first = false;
    }
    const Vector2 size = hi - lo;
    near = {lo.x - size.x, lo.y - size.y, 3 * size.x, 3 * size.y};
  }
  const Transform& parent = c->transform();
  const Vector2 contentSize = c->size();
  for (Transform* child : parent.children()) {
    auto* rt = child->gameObject().GetComponent<RectTransform>();
    if (!rt) continue;
    bool far = false;
    if (!none) {
      const Rect r = ui_geometry::Bounds(ui_geometry::LocalMatrix(*child), rt->rectWithin(contentSize));
      far = r.x > near.x + near.width || r.x + r.width < near.x || r.y > near.y + near.height ||
            r.y + r.height < near.y;
    }
    // Null also clears the mark of a child that has come back near.
    rt->SetCulledUnder(far ? &parent : nullptr);
  }
}

void ScrollRect::Move() {
  RectTransform* c = content();
  if (!c) return;
  const float dt = Time::unscaledDeltaTime();
  // The speed below is divided by dt. A skipped frame leaves previousPosition_ alone, so its
  // movement is picked up by the next one.
  if (dt <= 0) return;
  const Vector2 offset = OffsetFor({0, 0});
  if (!dragging_ && (offset != Vector2{0, 0} || velocity_ != Vector2{0, 0})) {
    Vector2 position = c->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      if (movementType_ == MovementType::Elastic && offset[axis] != 0) {
        // The spring takes over the glide's speed, so running past the edge has no jolt. From
        // rest, 100 out, with elasticity 0.1 and dt 1/60, the first step covers about 4.4.
        float speed = velocity_[axis];
        position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity_, dt);
        velocity_[axis] = std::fabs(speed) < 1 ? 0 : speed;
      } else if (inertia_) {
        // The power of dt makes the slowdown independent of frame rate: at 0.135, a speed of 1000
        // falls to about 367 after half a second.
        velocity_[axis] *= std::pow(decelerationRate_, dt);
        if (std::fabs(velocity_[axis]) < 1) velocity_[axis] = 0;
        position[axis] += velocity_[axis] * dt;
      } else {
        velocity_[axis] = 0;
      }
    }
    if (movementType_ == MovementType::Clamped) position += OffsetFor(position - c->anchoredPosition());
    SetContentPosition(position);
  }
  const Vector2 now = c->anchoredPosition();
  if (dragging_ && inertia_ && hasPrevious_) {
    const Vector2 measured = (now - previousPosition_) / dt;
    // Blending keeps one uneven frame before release from deciding the glide: at dt 1/60 a sixth
    // of the gap closes, from 0.1 on all of it.
    velocity_ = velocity_ + (measured - velocity_) * std::min(1.0f, dt * 10);
  }
  // Comparing with the last frame catches drags, springs and SetNormalizedPosition alike, with one
  // event however many writes there were.
  if (hasPrevious_ && now != previousPosition_) onValueChanged.Raise(normalizedPosition());
  previousPosition_ = now;
  hasPrevious_ = true;
}

}  // namespace engine
