#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class RectTransform;

// A scroll view: the content (a child of the viewport) moves inside the viewport when dragged, keeps
// moving with inertia after release and is brought back inside the viewport, smoothly (Elastic, the
// default, which also lets a drag stretch past the edge with growing resistance) or hard (Clamped).
// Time runs on unscaled time, so scroll views work on screens that freeze the game.
//
// The normalised position is (0, 0) when the content's lower-left corner meets the viewport's and
// (1, 1) when its upper-right corner does; a content smaller than the viewport stays where its pivot
// puts it and reads 0.
//
// In a window, when the viewport masks the content, the content's children whose rects lie more than
// a viewport's size beyond it are left out of drawing (RectTransform::SetCulledUnder): a child must not
// draw further than that outside its own rect. A long map of levels draws only the part near the view.
class ScrollRect : public Behaviour, public PointerHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  // Raised with the normalised position in each frame the content moved.
  Event<Vector2> onValueChanged;

  RectTransform* content() const;
  void SetContent(RectTransform* content);
  // Defaults to the scroll view's own rect.
  RectTransform* viewport() const;
  void SetViewport(RectTransform* viewport);
  bool horizontal() const { return horizontal_; }
  void SetHorizontal(bool value) { horizontal_ = value; }
  bool vertical() const { return vertical_; }
  void SetVertical(bool value) { vertical_ = value; }
  MovementType movementType() const { return movementType_; }
  void SetMovementType(MovementType type) { movementType_ = type; }
  // Seconds the elastic return takes, roughly.
  float elasticity() const { return elasticity_; }
  void SetElasticity(float seconds) { elasticity_ = seconds; }
  bool inertia() const { return inertia_; }
  void SetInertia(bool value) { inertia_ = value; }
  // The share of the speed kept after one second.
  float decelerationRate() const { return decelerationRate_; }
  void SetDecelerationRate(float rate) { decelerationRate_ = rate; }
  // Viewport units per second.
  Vector2 velocity() const { return velocity_; }
  void SetVelocity(Vector2 velocity) { velocity_ = velocity; }
  void StopMovement() { velocity_ = {0, 0}; }
  bool dragging() const { return dragging_; }

  Vector2 normalizedPosition() const;
  void SetNormalizedPosition(Vector2 position);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float value);
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void SetVerticalNormalizedPosition(float value);

  bool receivesDrags() const override { return true; }
  void OnInitializePotentialDrag(const PointerEventData& data) override;
  void OnBeginDrag(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  void OnEndDrag(const PointerEventData& data) override;

  void LateUpdate() override;
  void OnDisable() override;

 private:
  struct Bounds {
    Vector2 min{0, 0}, max{0, 0};
    Vector2 size() const { return max - min; }
  };
  Bounds ViewBounds() const;
  Bounds ContentBounds() const;
  // How far the content must move to be back inside the viewport after moving by `delta`.
  Vector2 OffsetFor(Vector2 delta) const;
  Vector2 ToViewport(Vector2 pixel) const;
  void Move();
  // Culls the content's children far outside a masking viewport, or none (`none`).
  void CullContent(bool none = false);
  void SetNormalizedAxis(int axis, float value);
  void SetContentPosition(Vector2 position);
  bool Scrolls(int axis) const { return axis == 0 ? horizontal_ : vertical_; }

  RectTransform* content_ = nullptr;
  Object::LifeToken contentLife_;
  RectTransform* viewport_ = nullptr;
  Object::LifeToken viewportLife_;
  bool horizontal_ = true;
  bool vertical_ = true;
  MovementType movementType_ = MovementType::Elastic;
  float elasticity_ = 0.1f;
  bool inertia_ = true;
  float decelerationRate_ = 0.135f;
  Vector2 velocity_{0, 0};
  bool dragging_ = false;
  Vector2 pointerStart_{0, 0};
  Vector2 contentStart_{0, 0};
  Vector2 previousPosition_{0, 0};
  bool hasPrevious_ = false;
};

}  // namespace engine
