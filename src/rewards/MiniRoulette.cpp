/*
 * Moves the strip by fixing a start and a target when a step begins and blending between them as
 * progress grows.
 */
#include "rewards/MiniRoulette.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace freekick {

void MiniRoulette::BeginStep() {
  const float x = transform().localPosition().x;
  // With the defaults the limit is 254 x 6 = 1524: a strip there jumps to -1524 and this step ends
  // at -1270.
  if (x >= maxPos * static_cast<float>(mid)) transform().SetLocalPosition({-x, 0, 0});
  start_ = transform().localPosition();
  target_ = start_ + engine::Vector3{maxPos, 0, 0};
}

void MiniRoulette::ApplyStep(float progress) {
  transform().SetLocalPosition(start_ + (target_ - start_) * progress);
}

}  // namespace freekick
