/*
 * Checks half a second after each enabling, testing the shared count before raising it: with
 * waitTimes 1, the second check asks.
 */
#include "services/OnEnableShowRate.h"

#include "services/RateMeManager.h"

namespace freekick {

void OnEnableShowRate::Awake() {
  RegisterOperation("ShowRate", &OnEnableShowRate::ShowRate);
}

void OnEnableShowRate::OnEnable() {
  if (!showed) Invoke("ShowRate", kDelay);
}

void OnEnableShowRate::ShowRate() {
  if (count >= waitTimes && !showed) {
    if (RateMeManager::instance) RateMeManager::instance->ShowRate();
    showed = true;
  }
  ++count;
}

}  // namespace freekick
