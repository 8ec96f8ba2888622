#pragma once

#include "engine/core/Math.h"

namespace engine {

struct PointerEventData {
  Vector2 position{0, 0};       // pixels, origin bottom left
  Vector2 delta{0, 0};          // since the previous frame
  Vector2 pressPosition{0, 0};  // where the press began
  bool dragging = false;
};

// Pointer events for UI components. The event system sends a press, its release and the click to
// the nearest component at or above the hit element that receives clicks, and drags to the nearest
// one that receives drags; a drag that starts on another component than the pressed one releases
// the press without a click. Derive a Component from this to take part.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual bool receivesClicks() const { return false; }
  virtual bool receivesDrags() const { return false; }
  virtual void OnPointerDown(const PointerEventData&) {}
  virtual void OnPointerUp(const PointerEventData&) {}
  virtual void OnPointerClick(const PointerEventData&) {}
  // At the press, to the component that would take a drag from it.
  virtual void OnInitializePotentialDrag(const PointerEventData&) {}
  virtual void OnBeginDrag(const PointerEventData&) {}
  virtual void OnDrag(const PointerEventData&) {}
  virtual void OnEndDrag(const PointerEventData&) {}
};

}  // namespace engine
