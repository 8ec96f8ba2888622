#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace freekick {

// What the wheel and the mini roulette's strip share: a spin made of whole steps. While `work` holds,
// free steps follow one another; `work` is read only before each step, so a stop always lets the step
// under way finish. Then `randomExtraMove` slowing steps run, the i-th at 1/i of the rate, and the end
// is announced 0.25 s after the last one. The moving thing therefore always rests a whole number of
// steps from where it started.
class StepSpinner : public engine::Behaviour {
 public:
  bool spinning = false;
  // A step's progress advances by speed x 0.01 x frame time each frame.
  float speed = 0;
  int randomExtraMove = 5;
  bool work = false;

  void DoSpin();
  engine::Routine MoveSpin();

  void Update() override;
  void OnEnable() override;

 protected:
  explicit StepSpinner(float stepSpeed) : speed(stepSpeed) {}
  // Fixes where the coming step starts and ends.
  virtual void BeginStep() = 0;
  // Puts the moving thing at `progress` (0 to 1) of the step.
  virtual void ApplyStep(float progress) = 0;
  virtual void NotifyEnd() = 0;

 private:
  engine::Routine Step(float rate);
  engine::Routine RunStep();
  engine::Routine Settle();

  // Where the spin stands, so one cut off by hiding can go on from there.
  bool stepping_ = false;
  float progress_ = 0;
  float rate_ = 0;
  int slowing_ = 0;  // the slowing step under way; 0 while free
  bool settling_ = false;
};

}  // namespace freekick
