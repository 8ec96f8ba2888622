#include "rewards/StepSpinner.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace freekick {

void StepSpinner::Update() {
  if (work && !spinning) DoSpin();
}

// Hiding the panel stops its routines mid-spin. A spin that was cut off goes on from where it stood when
// the panel comes back, step boundaries and all, and a cut-off settling still ends, so the ticket paid
// for a spin is never lost with its prize.
void StepSpinner::OnEnable() {
  if (spinning) {
    StartCoroutine(MoveSpin());
  } else if (settling_) {
    StartCoroutine(Settle());
  }
}

void StepSpinner::DoSpin() {
  if (spinning) return;
  spinning = true;
  StartCoroutine(MoveSpin());
}

engine::Routine StepSpinner::MoveSpin() {
  if (stepping_) co_await RunStep();
  if (slowing_ == 0) {
    while (work) co_await Step(speed);
  }
  for (int i = slowing_ + 1; i <= randomExtraMove; ++i) {
    slowing_ = i;
    co_await Step(speed / static_cast<float>(i));
  }
  slowing_ = 0;
  spinning = false;
  co_await Settle();
}

engine::Routine StepSpinner::Step(float rate) {
  BeginStep();
  progress_ = 0;
  rate_ = rate;
  stepping_ = true;
  co_await RunStep();
}

engine::Routine StepSpinner::RunStep() {
  do {
    progress_ = std::min(progress_ + rate_ * 0.01f * engine::Time::deltaTime(), 1.0f);
    ApplyStep(progress_);
    co_await engine::WaitForEndOfFrame();
  } while (progress_ < 1);
  stepping_ = false;
}

engine::Routine StepSpinner::Settle() {
  settling_ = true;
  co_await engine::WaitForSeconds(0.25f);
  settling_ = false;
  NotifyEnd();
}

}  // namespace freekick
