#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "rewards/StepSpinner.h"

namespace freekick {

// The mini roulette's strip of twelve item tiles: slides its own local position along x, one slot
// (`maxPos`) a step. Before each step a strip at or beyond maxPos x mid jumps to the mirrored place,
// which the tiles' layout makes look the same, so it can run forever.
class MiniRoulette : public StepSpinner {
 public:
  MiniRoulette() : StepSpinner(600) {}

  int mid = 6;
  float maxPos = 254;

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
