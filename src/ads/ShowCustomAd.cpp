/*
 * Enabling requests an advert; every ShowAd call raises the shared count, even past the limit.
 */
#include "ads/ShowCustomAd.h"

#include "ads/Adman.h"

namespace freekick {

void ShowCustomAd::OnEnable() {
  ShowAd();
}

void ShowCustomAd::ShowAd() {
  if (showed < times && Adman::instance) Adman::instance->ShowInterstitial(network, ignoreWait);
  ++showed;
}

}  // namespace freekick
