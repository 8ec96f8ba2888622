/*
 * Swings an object on a sine around its local position at Start, reaching `travel` to either side
 * once per `period`.
 */
#include "scenes/PingPong.h"

#include <cmath>

#include "engine/core/Engine.h"

namespace freekick {

void PingPong::Start() {
  centre_ = transform().localPosition();
}

void PingPong::Update() {
  const float phase = engine::Time::time() / period * 2.0f * engine::Mathf::PI;
  transform().SetLocalPosition(centre_ + travel * std::sin(phase));
}

}  // namespace freekick
