#pragma once

#include "engine/render/DrawList2D.h"

namespace engine {

// A press that begins and ends inside the same rectangle is a tap. Call Update once a frame with
// the button's rectangle (pixels, origin bottom left).
class OverlayButton {
 public:
  // True on the frame the tap completes.
  bool Update(const Rect& r);
  // Pressed and still over the button: draw it pressed.
  bool held() const { return held_; }

 private:
  bool armed_ = false;
  bool held_ = false;
};

}  // namespace engine
