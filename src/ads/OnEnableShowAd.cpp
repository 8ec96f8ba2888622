/*
 * Passes each enable on to the mediator, if one exists.
 */
#include "ads/OnEnableShowAd.h"

#include "ads/Adman.h"

namespace freekick {

void OnEnableShowAd::OnEnable() {
  if (Adman::instance) Adman::instance->ShowInterstitial();
}

}  // namespace freekick
