#include "rewards/VideoOffer.h"

#include "ads/Adman.h"
#include "play/LevelInfo.h"
#include "services/AnalyticsManager.h"

namespace freekick {

bool VideoOffer::Ready() {
  return Adman::instance && Adman::instance->CheckRewardedAdIsReady();
}

void VideoOffer::Show() {
  if (Adman::instance) Adman::instance->ShowRewardedAd();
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
