/*
 * Moves and fades the hint from a clock that wraps every `seconds`, which must not be 0.
 */
#include "scenes/SwipeHintMotion.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace freekick {

void SwipeHintMotion::OnEnable() {
  clock_ = 0;
}

void SwipeHintMotion::Update() {
  auto* rect = GetComponent<engine::RectTransform>();
  if (!rect) return;
  // The resting place is read only once, as later positions already include the sweep.
  if (!rested_) {
    rest_ = rect->anchoredPosition();
    rested_ = true;
  }
  clock_ += engine::Time::unscaledDeltaTime();
  const float t = std::fmod(clock_, seconds) / seconds;
  // Quick at first, easing into the end of the sweep.
  const float eased = 1 - (1 - t) * (1 - t);
  rect->SetAnchoredPosition(rest_ + travel * eased);
  if (auto* image = GetComponent<engine::Image>()) {
    engine::Color c = image->color();
    // Fades in over the first sixth and out over the last fifth: t = 0.9 gives 0.45.
    c.a = 0.9f * std::min(1.0f, t * 6) * std::min(1.0f, (1 - t) * 5);
    image->SetColor(c);
  }
}

}  // namespace freekick
