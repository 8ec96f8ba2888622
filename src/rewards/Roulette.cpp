/*
 * Turns the wheel by fixing a start and a target angle when a step begins and blending between
 * them as progress grows.
 */
#include "rewards/Roulette.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace freekick {

void Roulette::BeginStep() {
  start_ = transform().localEulerAngles();
  target_ = start_ + engine::Vector3{0, 0, maxAngle};
}

void Roulette::ApplyStep(float progress) {
  transform().SetLocalEulerAngles(start_ + (target_ - start_) * progress);
}

}  // namespace freekick
