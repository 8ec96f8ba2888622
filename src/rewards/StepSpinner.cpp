#include "rewards/StepSpinner.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace freekick {

void StepSpinner::Update() {
  if (work && !spinning) DoSpin();
}

// Hiding the panel stops its routines mid-spin. A spin that was cut off starts again when the panel
// comes back (with `work` cleared it goes straight to its slowing steps), and a cut-off settling
// still ends, so the ticket paid for a spin is never lost with its prize.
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
  while (work) co_await Step(speed);
  for (int i = 1; i <= randomExtraMove; ++i) co_await Step(speed / static_cast<float>(i));
  spinning = false;
  co_await Settle();
}

engine::Routine StepSpinner::Settle() {
  settling_ = true;
  co_await engine::WaitForSeconds(0.25f);
  settling_ = false;
  NotifyEnd();
}

engine::Routine StepSpinner::Step(float rate) {
  BeginStep();
  float progress = 0;
  do {
    progress = std::min(progress + rate * 0.01f * engine::Time::deltaTime(), 1.0f);
    ApplyStep(progress);
    co_await engine::WaitForEndOfFrame();
  } while (progress < 1);
}

}  // namespace freekick
