/*
 * Runs a 0-to-1 tween on enable and maps its progress linearly between two values, which Apply
 * writes to the scale, local position or canvas alpha.
 */
#include "meta/TweenAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"

namespace freekick {

void TweenAnimation::Apply(const engine::Vector3& value) {
  switch (animationType) {
    case AnimationType::Scale:
      transform().SetLocalScale(value);
      return;
    case AnimationType::LocalMove:
      transform().SetLocalPosition(value);
      return;
    case AnimationType::Fade:
      if (auto* group = GetComponent<engine::CanvasGroup>()) group->SetAlpha(value.x);
      return;
  }
}

void TweenAnimation::OnEnable() {
  Apply(startValue);
  // Copied so that editing the fields mid-play leaves the running tween alone. From 1 to 3, t =
  // 0.25 gives 1.5.
  const engine::Vector3 from = startValue, to = endValue;
  tween_ = engine::Tween::Float(*this, 0, 1, duration,
                                [this, from, to](float t) { Apply(from + (to - from) * t); })
               .SetDelay(delay)
               .SetEase(ease)
               .SetLoops(loops, yoyo)
               .SetIgnoreTimeScale(ignoreTimeScale);
}

void TweenAnimation::OnDisable() {
  // Killed first, so no later tween step can overwrite the start value.
  tween_.Kill();
  Apply(startValue);
}

}  // namespace freekick
