/*
 * Offers a video for extra shots or time before a level is played. Enabling the panel subscribes
 * to the ad reward event, then hides the in-game display and fills in the texts, or closes the
 * panel at once when there is nothing to offer. Grant, cancel and early close all end in
 * DisablePanel, which restarts the level; a grant sets GameManager::extra first.
 */
#include "rewards/ExtraVideoRewardInGame.h"

#include "ads/Adman.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/Phrase.h"
#include "play/ClockInGame.h"
#include "play/GameManager.h"
#include "play/LevelManager.h"
#include "rewards/ExtraReward.h"
#include "rewards/VideoOffer.h"

namespace freekick {

ExtraVideoRewardInGame::ExtraVideoRewardInGame() {
  // Invoke finds the method by this name, so it must match the string used in ActivePanel.
  RegisterOperation("DisableClock", &ExtraVideoRewardInGame::DisableClock);
}

void ExtraVideoRewardInGame::Awake() {
  if (rewardButton) rewardButton->onClick.Add(this, &ExtraVideoRewardInGame::ShowVideoReward);
  if (cancelButton) cancelButton->onClick.Add(this, &ExtraVideoRewardInGame::DisablePanel);
}

void ExtraVideoRewardInGame::OnEnable() {
  // Subscribed first: closing at once runs OnDisable, which must find the subscription to take away.
  Adman::OnGetReward.Add(this, &ExtraVideoRewardInGame::GetReward);
  ActivePanel();
}

void ExtraVideoRewardInGame::OnDisable() {
  Adman::OnGetReward.Remove(this, &ExtraVideoRewardInGame::GetReward);
}

void ExtraVideoRewardInGame::ActivePanel() {
  if (inGamePanel) inGamePanel->SetActive(false);
  SetSkin();
  // Not after an immediate close: the level has started again by then and its countdown must run.
  if (gameObject().activeSelf()) Invoke("DisableClock", kClockOffDelay);
}

std::string ExtraVideoRewardInGame::CurrentAmount(const LevelInfo& level) {
  // A positive shot count wins over the seconds. With 0 shots, 90 s gives 90 / 60 = 1 and 90 % 60
  // = 30, shown as "1:30".
  if (level.shoots > 0) return std::to_string(level.shoots);
  return std::to_string(level.secs / 60) + ":" + std::to_string(level.secs % 60);
}

void ExtraVideoRewardInGame::SetSkin() {
  const LevelInfo* level = LevelManager::currentLevel;
  // An offer nobody can accept would only hold up the start, so it closes like the unseen ones.
  if (!level || level->unlimited || level->levelId == "Level000" || !VideoOffer::Ready()) {
    DisablePanel();
    return;
  }
  const bool shots = level->shoots > 0;
  if (currentAmountText) currentAmountText->SetText(CurrentAmount(*level));
  // Fixed texts, not read from ExtraReward's extraShots and extraTime, so they don't follow a
  // change there.
  if (extraAmountText) extraAmountText->SetText(shots ? "5" : "30");
  if (extraTypeText) extraTypeText->SetText(shots ? "SHOTS" : "TIME");
  if (infoText) infoText->SetText(Phrase::Text(shots ? ExtraReward::kShotsMsg : ExtraReward::kTimeMsg));
  if (currentLabel) {
    currentLabel->SetSprite(
        engine::Sprite::Load(std::string("UIReferences/") + (shots ? "balones-rojo" : "tiempo-rojo")));
  }
}

void ExtraVideoRewardInGame::DisableClock() {
  if (clock) clock->SetEnabled(false);
}

void ExtraVideoRewardInGame::ShowVideoReward() {
  VideoOffer::SendAccepted("VR Extra Start", "Video Reward Extra on Start", LevelManager::currentLevel);
  // The acceptance has been reported by now even if the video is gone; in that case the panel
  // stays open.
  if (!VideoOffer::Ready()) return;
  active = true;
  VideoOffer::Show(this);
}

void ExtraVideoRewardInGame::GetReward() {
  if (!active || !VideoOffer::AskedBy(this)) return;
  active = false;
  // Set before DisablePanel, so the flag is already up when InitLevel runs there.
  GameManager::extra = true;
  DisablePanel();
}

void ExtraVideoRewardInGame::DisablePanel() {
  // Drops a pending DisableClock, which would otherwise switch off the countdown of the restarted
  // level.
  CancelInvoke();
  if (gm) gm->InitLevel();
  gameObject().SetActive(false);
  if (inGamePanel) inGamePanel->SetActive(true);
}

}  // namespace freekick
