#pragma once

#include "engine/anim/Easing.h"
#include "engine/anim/Tween.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace freekick {

// An authored tween that plays each time its object is shown: a scale, a local move or a fade of the
// canvas group on the same object, from `startValue` to `endValue` (a fade reads x). It stops and
// goes back to its start when the object is hidden, so the next show plays it again from the start.
class TweenAnimation : public engine::Behaviour {
 public:
  enum class AnimationType { Scale, LocalMove, Fade };

  AnimationType animationType = AnimationType::Scale;
  engine::Vector3 startValue{1, 1, 1};
  engine::Vector3 endValue{1, 1, 1};
  float duration = 0.3f;
  float delay = 0;
  engine::Ease ease = engine::Ease::OutCubic;
  int loops = 0;  // further passes; -1 for ever
  bool yoyo = false;
  // Menus animate even while play is frozen.
  bool ignoreTimeScale = true;

  bool isPlaying() const { return tween_.isActive(); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Apply(const engine::Vector3& value);

  engine::Tween tween_;
};

}  // namespace freekick
