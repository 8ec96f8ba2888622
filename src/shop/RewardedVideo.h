#pragma once

#include "engine/core/Event.h"

namespace freekick {

// The one place the shop asks for rewarded videos. It goes through the play scene's advert seam today;
// the advert mediator (Adman) replaces these three when it joins.
class RewardedVideo {
 public:
  static bool CheckRewardedAdIsReady();
  static void ShowRewardedAd();
  // Raised when a rewarded video, whoever asked for it, was watched to the end.
  static engine::Event<>& OnGetReward();
};

}  // namespace freekick
