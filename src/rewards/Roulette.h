#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "rewards/StepSpinner.h"

namespace freekick {

// The prize wheel: turns its own local transform about z, `maxAngle` degrees a step. With the
// defaults a free step lasts 1/18 s and the five slowing steps after a stop add 150 degrees.
class Roulette : public StepSpinner {
 public:
  Roulette() : StepSpinner(1800) {}

  float maxAngle = 30;

  static inline engine::Event<> OnEndRoulette;
  static void NotifyEndRoulette() { OnEndRoulette.Raise(); }

 protected:
  void BeginStep() override;
  void ApplyStep(float progress) override;
  void NotifyEnd() override { NotifyEndRoulette(); }

 private:
  engine::Vector3 start_{0, 0, 0};
  engine::Vector3 target_{0, 0, 0};
};

}  // namespace freekick
