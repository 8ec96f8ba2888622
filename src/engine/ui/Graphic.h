#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UiPainter.h"

namespace engine {

class RectTransform;
struct UiNode;

// Something a canvas draws: an image or a text. It is a raycast target for the event system
// unless switched off.
class Graphic : public Component {
 public:
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool value) { raycastTarget_ = value; }
  // Set by a button or toggle to show its state (pressed, disabled, off); multiplies the colour, so
  // the game's own colour survives a press.
  Color stateTint() const { return stateTint_; }
  void SetStateTint(Color tint) { stateTint_ = tint; }
  Color drawColor() const { return Tinted(color_, stateTint_); }

  RectTransform& rectTransform();
  void Awake() override;

  // Adds the graphic's quads for the element described by `node` (its rect in pixels).
  virtual void Populate(UiPainter& painter, const UiNode& node) = 0;
  // Makes ready what the first Populate of an element not shown yet would make (a text's layout and
  // glyphs), so showing it later costs an ordinary frame; true when there was something to make.
  virtual bool Prepare(UiPainter&, const UiNode&) { return false; }

 private:
  Color color_ = Color::White();
  Color stateTint_ = Color::White();
  bool raycastTarget_ = true;
};

}  // namespace engine
