#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace freekick {

// The swipe hint's finger sweeping up from where it rests, over and over, fading in at the start of
// each sweep; in real time, so slow motion does not slow the hint.
class SwipeHintMotion : public engine::Behaviour {
 public:
  engine::Vector2 travel{60, 260};  // reference pixels of one sweep
  float seconds = 1.1f;

  void OnEnable() override;
  void Update() override;

 private:
  engine::Vector2 rest_{0, 0};
  bool rested_ = false;
  float clock_ = 0;
};

}  // namespace freekick
