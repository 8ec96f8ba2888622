#include "rewards/VideoOffer.h"

#include "ads/Adman.h"
#include "engine/core/Connection.h"
#include "play/LevelInfo.h"
#include "services/AnalyticsManager.h"

namespace freekick {

bool VideoOffer::Ready() {
  return Adman::instance && Adman::instance->CheckRewardedAdIsReady();
}

void VideoOffer::Show(const void* asker) {
  // Every rewarded video the mediator puts on screen passes here; one that none of these offers asked
  // for (the shop's, the lives panel's) leaves them all without a claim.
  static const engine::Connection listening =
      Adman::OnShowAd.Add([](const std::string& format, Adman::networks) {
        if (format == "rewarded" && !asking_) asker_ = nullptr;
      });
  if (!Adman::instance) return;
  asker_ = asker;
  asking_ = true;
  Adman::instance->ShowRewardedAd();
  asking_ = false;
}

bool VideoOffer::AskedBy(const void* asker) {
  return asker_ == asker;
}

void VideoOffer::SendAccepted(const std::string& monetization, const std::string& levelAction,
                              const LevelInfo* level) {
  AnalyticsManager* analytics = AnalyticsManager::instance;
  if (!analytics) return;
  const bool timed = level && level->secs > 0;
  analytics->SendEvent("Monetization", monetization, timed ? "time" : "shots", -1);
  const std::string action = levelAction + (timed ? "time" : "shoots");
  if (level) analytics->SendEvent(level->levelId, action, "", -1);
  analytics->SendEvent("Global Levels", action, "", -1);
}

}  // namespace freekick
