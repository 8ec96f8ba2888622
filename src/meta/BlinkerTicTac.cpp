/*
 * Blinks once at Start and again at each Complete; the item is checked anew after the wait.
 */
#include "meta/BlinkerTicTac.h"

#include "engine/core/GameObject.h"

namespace freekick {

void BlinkerTicTac::Start() {
  Complete();
}

void BlinkerTicTac::Complete() {
  StartCoroutine(Blink());
}

engine::Routine BlinkerTicTac::Blink() {
  if (item) item->SetActive(false);
  co_await engine::WaitForSeconds(speed);
  if (item) item->SetActive(true);
}

}  // namespace freekick
