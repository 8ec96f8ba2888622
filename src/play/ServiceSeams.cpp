#include "play/ServiceSeams.h"

#include "engine/core/Log.h"

namespace freekick {
namespace {

bool NoVideoReady() {
  return false;
}
void ShowNoVideo() {
  engine::Log::Info("Rewarded video: none ready");
}
void NoRewardPopUp(int, ServiceSeams::rewardTypes) {}
void KeepStory(const std::string& id) {
  ServiceSeams::storyToShow = id;
}

}  // namespace

std::function<bool()> ServiceSeams::CheckRewardedAdIsReady = NoVideoReady;
std::function<void()> ServiceSeams::ShowRewardedAd = ShowNoVideo;
std::function<void(int, ServiceSeams::rewardTypes)> ServiceSeams::ShowReward = NoRewardPopUp;
std::function<void(const std::string&)> ServiceSeams::SetStoryToShow = KeepStory;

void ServiceSeams::Reset() {
  CheckRewardedAdIsReady = NoVideoReady;
  ShowRewardedAd = ShowNoVideo;
  OnGetReward = &localOnGetReward;
  ShowReward = NoRewardPopUp;
  SetStoryToShow = KeepStory;
  storyToShow.clear();
}

}  // namespace freekick
