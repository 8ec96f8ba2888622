/*
 * Advances its own copy of the angle from Start on, overwriting rotations set elsewhere each
 * frame.
 */
#include "meta/Rotate.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace freekick {

void Rotate::Start() {
  angle = transform().eulerAngles();
}

void Rotate::Update() {
  angle.y += 100 * engine::Time::deltaTime();
  transform().SetEulerAngles(angle);
}

}  // namespace freekick
