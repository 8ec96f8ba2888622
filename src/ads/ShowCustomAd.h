#pragma once

#include "ads/AdmanReader.h"
#include "engine/core/Behaviour.h"

namespace freekick {

// Asks the mediator for a full-screen advert of `network` when shown, at most `times` times per run
// counted over all such components together.
class ShowCustomAd : public engine::Behaviour {
 public:
  static inline int showed = 0;
  AdmanReader::networks network = AdmanReader::networks::adsVarlop;
  bool ignoreWait = true;
  int times = 1;

  void ShowAd();
  void OnEnable() override;
};

}  // namespace freekick
