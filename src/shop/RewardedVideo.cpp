#include "shop/RewardedVideo.h"

#include "play/ServiceSeams.h"

namespace freekick {

// TODO(adman): bind to Adman::CheckRewardedAdIsReady, ShowRewardedAd and OnGetReward.
bool RewardedVideo::CheckRewardedAdIsReady() {
  return ServiceSeams::CheckRewardedAdIsReady();
}

void RewardedVideo::ShowRewardedAd() {
  ServiceSeams::ShowRewardedAd();
}

engine::Event<>& RewardedVideo::OnGetReward() {
  return *ServiceSeams::OnGetReward;
}

}  // namespace freekick
