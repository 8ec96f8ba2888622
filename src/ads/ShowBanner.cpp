/*
 * Ties the banner to this component's enabled state; without a mediator nothing happens.
 */
#include "ads/ShowBanner.h"

#include "ads/Adman.h"

namespace freekick {

void ShowBanner::OnEnable() {
  if (Adman::instance) Adman::instance->ShowBanner();
}

void ShowBanner::OnDisable() {
  if (Adman::instance) Adman::instance->HideBanner();
}

}  // namespace freekick
