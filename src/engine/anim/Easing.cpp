#include "engine/anim/Easing.h"

// Only the easing curves of tweeny are used; its header does not include what it needs itself.
#include <tweeny/easing.h>

#include <cmath>
#include <cstdint>
#include <type_traits>

namespace engine {

float Evaluate(Ease ease, float t) {
  using tweeny::easing;
  switch (ease) {
    case Ease::Linear:
      return easing::linear.run(t, 0.0f, 1.0f);
    case Ease::InCubic:
      return easing::cubicIn.run(t, 0.0f, 1.0f);
    case Ease::OutCubic:
      return easing::cubicOut.run(t, 0.0f, 1.0f);
    case Ease::InOutCubic:
      return easing::cubicInOut.run(t, 0.0f, 1.0f);
    case Ease::OutBack:
      return easing::backOut.run(t, 0.0f, 1.0f);
    case Ease::InOutSine:
      return easing::sinusoidalInOut.run(t, 0.0f, 1.0f);
  }
  return t;
}

}  // namespace engine
