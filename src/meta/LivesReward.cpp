#include "meta/LivesReward.h"

#include "ads/Adman.h"
#include "core/GuiManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "play/LevelManager.h"
#include "services/AnalyticsManager.h"

namespace freekick {

void LivesReward::Awake() {
  button = GetComponent<engine::Button>();
  if (button) button->onClick.Add(this, &LivesReward::ShowAd);
}

void LivesReward::OnEnable() {
  // Subscribed before the visibility check: hiding itself runs OnDisable, which takes the subscription
  // away again instead of leaving one behind for the next time it shows.
  Adman::OnGetReward.Add(this, &LivesReward::GetReward);
  gameObject().SetActive(Adman::instance && Adman::instance->CheckRewardedAdIsReady());
}

void LivesReward::OnDisable() {
  Adman::OnGetReward.Remove(this, &LivesReward::GetReward);
}

void LivesReward::ShowAd() {
  if (Adman::instance) Adman::instance->ShowRewardedAd();
  AnalyticsManager* analytics = AnalyticsManager::instance;
  if (!analytics) return;
  analytics->SendEvent("Monetization", "VR More Energy Lose", "", -1);
  const LevelInfo* level = LevelManager::currentLevel;
  if (level) analytics->SendEvent(level->levelId, "Video Reward Lose Level More Lives", "", -1);
  analytics->SendEvent("Global Levels", "Video Reward Lose Level More Lives", "", -1);
}

void LivesReward::GetReward() {
  GuiManager::SetLives(GuiManager::lives() + 1);
}

}  // namespace freekick
