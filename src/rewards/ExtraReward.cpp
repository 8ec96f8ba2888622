/*
 * Offers a video for extra shots or time when an attempt is lost, setting the frozen time scale
 * when the panel opens. A tap on the reward button marks the request as active and shows the
 * video; the reward event then adds the shots or restarts the clock, clears the finished state and
 * resumes play. Declining goes on to the lose screen.
 */
#include "rewards/ExtraReward.h"

#include <string>

#include "ads/Adman.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "meta/Phrase.h"
#include "play/AutoResetAfterShootFinish.h"
#include "play/ClockInGame.h"
#include "play/GameManager.h"
#include "play/HudSetter.h"
#include "play/LevelManager.h"
#include "rewards/VideoOffer.h"

namespace freekick {

void ExtraReward::Awake() {
  if (rewardButton) rewardButton->onClick.Add(this, &ExtraReward::RewardVideo);
  if (continueButton) continueButton->onClick.Add(this, &ExtraReward::Continue);
}

void ExtraReward::OnEnable() {
  engine::Time::SetTimeScale(HudSetter::kFrozenTimeScale);
  SetText();
  Adman::OnGetReward.Add(this, &ExtraReward::OnGetReward);
}

void ExtraReward::OnDisable() {
  Adman::OnGetReward.Remove(this, &ExtraReward::OnGetReward);
  // A request does not outlive the panel: reopening it needs a new tap before a reward counts.
  active = false;
}

void ExtraReward::SetText() {
  const LevelInfo* copy = GameManager::currentLevel;
  if (title) title->SetText(Phrase::Text(copy && copy->secs <= 0 ? kShotsTitle : kTimeTitle));
  const LevelInfo* level = LevelManager::currentLevel;
  const bool shots = level && level->shoots > 0;
  if (extraAmountText) extraAmountText->SetText(shots ? "5" : "30");
  if (extraTypeText) extraTypeText->SetText(shots ? "SHOTS" : "TIME");
  if (msg) msg->SetText(Phrase::Text(shots ? kShotsMsg : kTimeMsg));
}

void ExtraReward::RewardVideo() {
  active = VideoOffer::Ready();
  if (active) VideoOffer::Show(this);
  VideoOffer::SendAccepted("VR Extra Lose", "Video Reward Extra on Lose", LevelManager::currentLevel);
}

void ExtraReward::Continue() {
  if (hud) hud->ShowLose();
  gameObject().SetActive(false);
}

void ExtraReward::OnGetReward() {
  // The reward event is shared, so the panel needs both its own pending request and a video that
  // it asked for.
  if (!active || !VideoOffer::AskedBy(this)) return;
  // Cleared first, so a second event for the same request grants nothing.
  active = false;
  const LevelInfo* level = LevelManager::currentLevel;
  // A null level is treated like one without a time limit and gets shots.
  if (!level || level->secs <= 0) {
    GameManager::SetCurrentShoots(GameManager::currentShoots() + extraShots);
  } else if (ClockInGame* clock = gm ? gm->clock : nullptr) {
    // The new time is in place before RestartTime runs.
    clock->secs = extraTime;
    clock->SetEnabled(true);
    clock->totalTime = std::chrono::seconds(extraTime);
    clock->RestartTime();
  }
  HudSetter::finish = false;
  engine::Time::SetTimeScale(1.0f);
  AutoResetAfterShootFinish::DoReset.Raise();
  gameObject().SetActive(false);
}

}  // namespace freekick
