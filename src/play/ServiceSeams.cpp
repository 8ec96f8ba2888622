#include "play/ServiceSeams.h"



namespace freekick {
namespace {

void NotSignedInScore(const std::string&, int) {}
void NotSignedInAchievement(const std::string&) {}
void NoRewardPopUp(int, ServiceSeams::rewardTypes) {}
void KeepStory(const std::string& id) {
  ServiceSeams::storyToShow = id;
}

}  // namespace

std::function<void(const std::string&, int)> ServiceSeams::SubmitScore = NotSignedInScore;
std::function<void(const std::string&)> ServiceSeams::ReportAchievement = NotSignedInAchievement;
std::function<void(int, ServiceSeams::rewardTypes)> ServiceSeams::ShowReward = NoRewardPopUp;
std::function<void(const std::string&)> ServiceSeams::SetStoryToShow = KeepStory;

void ServiceSeams::Reset() {
  SubmitScore = NotSignedInScore;
  ReportAchievement = NotSignedInAchievement;
  ShowReward = NoRewardPopUp;
  SetStoryToShow = KeepStory;
  storyToShow.clear();
}

}  // namespace freekick
