#pragma once

#include "engine/core/Component.h"

namespace engine {

// Clips the element's children to its rect, for drawing and for the pointer. The element's own
// graphic, if any, is drawn unless showMaskGraphic is off (it still takes the pointer either way).
class Mask : public Component {
 public:
  bool showMaskGraphic() const { return showMaskGraphic_; }
  void SetShowMaskGraphic(bool value) { showMaskGraphic_ = value; }

 private:
  bool showMaskGraphic_ = true;
};

}  // namespace engine
