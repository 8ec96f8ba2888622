/*
 * Gives both seams a callable default, so callers need no check for an empty function; Reset
 * restores the defaults and forgets the kept story id.
 */
#include "play/ServiceSeams.h"

namespace freekick {
namespace {

void NoRewardPopUp(int, ServiceSeams::rewardTypes) {}
void KeepStory(const std::string& id) {
  ServiceSeams::storyToShow = id;
}

}  // namespace

std::function<void(int, ServiceSeams::rewardTypes)> ServiceSeams::ShowReward = NoRewardPopUp;
std::function<void(const std::string&)> ServiceSeams::SetStoryToShow = KeepStory;

void ServiceSeams::Reset() {
  ShowReward = NoRewardPopUp;
  SetStoryToShow = KeepStory;
  storyToShow.clear();
}

}  // namespace freekick
