#pragma once

#include <functional>
#include <string>

namespace freekick {

// The calls the play subsystem makes into services that are built elsewhere: the reward pop-up
// (RewardMsg) and the story manager (StoryManager). Each starts with the answer of a service that is
// absent: no pop-up shows, no story is queued. The app replaces them when it creates the real services;
// the play code calls only these. Rewarded videos are the advert mediator's own (Adman) and scores and
// achievements the game services' (GameServicesManager), which the play code calls directly.
class ServiceSeams {
 public:
  // RewardMsg.rewardTypes, with its values.
  enum class rewardTypes { coins = 0, hardCoins = 1, lifes = 2 };

  static std::function<void(int amount, rewardTypes type)> ShowReward;
  // StoryManager.idToShow: the story to show at the next entry to the map. The default keeps the id in
  // storyToShow.
  static std::function<void(const std::string& id)> SetStoryToShow;
  static inline std::string storyToShow;

  // Back to the absent services (tests).
  static void Reset();
};

}  // namespace freekick
