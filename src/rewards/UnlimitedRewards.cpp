/*
 * Half a second after each finished shot on an unlimited level, compares the current score with
 * the next multiple of scoreToReward and pays a random gift once it is reached.
 */
#include "rewards/UnlimitedRewards.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "physics/GoalDetermine.h"
#include "play/BoxReward.h"
#include "play/GameManager.h"

namespace freekick {

UnlimitedRewards::UnlimitedRewards() {
  RegisterOperation("GetReward", &UnlimitedRewards::GetReward);
}

void UnlimitedRewards::Awake() {
  lastScore = 0;
  lastReward = 0;
  sound_ = GetComponent<engine::AudioSource>();
}

void UnlimitedRewards::OnEnable() {
  GoalDetermine::EventFinishShoot.Add(this, &UnlimitedRewards::CheckReward);
}

void UnlimitedRewards::OnDisable() {
  GoalDetermine::EventFinishShoot.Remove(this, &UnlimitedRewards::CheckReward);
}

void UnlimitedRewards::CheckReward(bool, Area) {
  // After the shot's points and any target's have been added.
  if (GameManager::currentLevel && GameManager::currentLevel->unlimited) Invoke("GetReward", kRewardDelay);
}

void UnlimitedRewards::GetReward() {
  const int s = GameManager::currentScore();
  if (s <= lastScore) return;
  lastScore = s;
  // With 500 points a step and one gift paid, the next needs 1000. A jump from 0 to 1600 pays one
  // gift now.
  if (s < scoreToReward * (lastReward + 1)) return;
  ++lastReward;
  if (sound_) sound_->Play();
  BoxReward::PayRandomGift();
}

}  // namespace freekick
