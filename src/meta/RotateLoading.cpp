/*
 * Turns its object from one coroutine that rereads speed and time at each step; raising speed
 * after the loop has ended does not resume it.
 */
#include "meta/RotateLoading.h"

#include "engine/core/Transform.h"

namespace freekick {

void RotateLoading::Start() {
  StartCoroutine(Spin());
}

engine::Routine RotateLoading::Spin() {
  co_await engine::WaitForEndOfFrame();
  while (speed > 0) {
    transform().Rotate({0, 0, -speed}, engine::Space::Self);
    co_await engine::WaitForSeconds(time);
  }
  co_await engine::NextFrame();
}

}  // namespace freekick
