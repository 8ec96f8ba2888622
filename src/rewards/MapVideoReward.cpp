/*
 * Pays lives or hard coins for a video watched from a map button, then removes the button. The
 * button is skinned when enabled and checked against stars and earlier use in Start. A press
 * records the object's name in the static currentReward and shows the video; the reward event then
 * reaches GetReward, which pays out if the name and the asker match. The static list of used names
 * outlives the objects, so a rebuilt map drops used buttons again.
 */
#include "rewards/MapVideoReward.h"

#include <algorithm>

#include "ads/Adman.h"
#include "core/GuiManager.h"
#include "engine/core/Engine.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "meta/MsgManager.h"
#include "meta/Phrase.h"
#include "meta/StarsSetter.h"
#include "rewards/VideoOffer.h"
#include "services/AnalyticsManager.h"
#include "shop/ShopManager.h"

namespace freekick {

const char* MapVideoReward::NameOf(rewards kind) {
  return kind == rewards::hardCoins ? "hardCoins" : "lives";
}

void MapVideoReward::Awake() {
  button = GetComponentInChildren<engine::Button>(true);
  if (button) button->onClick.Add(this, &MapVideoReward::ActionButton);
}

void MapVideoReward::Start() {
  CheckCanShow();
}

void MapVideoReward::OnEnable() {
  SetSkin();
  Adman::OnGetReward.Add(this, &MapVideoReward::GetReward);
}

void MapVideoReward::OnDisable() {
  Adman::OnGetReward.Remove(this, &MapVideoReward::GetReward);
}

void MapVideoReward::CheckCanShow() {
  const std::string& name = gameObject().name();
  const bool used =
      std::any_of(showedRewards.begin(), showedRewards.end(),
                  [&name](const std::string& entry) { return entry.find(name) != std::string::npos; });
  // The star total itself is enough: with requiredStars 10, a button goes at 9 stars and stays at
  // 10.
  if (StarsSetter::stars < requiredStars || used) engine::Destroy(&gameObject());
}

void MapVideoReward::SetSkin() {
  // Changes the field itself, not just the picture, because GetReward pays by the same value.
  if (ShopManager::fullLives24()) reward = rewards::hardCoins;
  if (!button) return;
  if (auto* image = button->GetComponent<engine::Image>()) {
    image->SetSprite(engine::Sprite::Load(reward == rewards::hardCoins ? "UIReferences/videoRewardHardCoins"
                                                                       : "UIReferences/videoRewardLives"));
  }
}

void MapVideoReward::ActionButton() {
  if (!VideoOffer::Ready()) {
    MsgManager::SendMsg(Phrase::Text(kNoVideoPhrase));
    return;
  }
  // Recorded before the video is shown, so GetReward finds the name whenever the reward arrives.
  currentReward = gameObject().name();
  VideoOffer::Show(this);
  if (AnalyticsManager* analytics = AnalyticsManager::instance) {
    analytics->SendEvent("Video Reward in Map", NameOf(reward), "", -1);
    analytics->SendEvent("Monetization", "VR Map", NameOf(reward), -1);
  }
}

void MapVideoReward::GetReward() {
  if (currentReward.empty() || currentReward.find(gameObject().name()) == std::string::npos) return;
  if (!VideoOffer::AskedBy(this)) return;
  if (reward == rewards::hardCoins) {
    GuiManager::SetHardCoins(GuiManager::hardCoins() + kAmount);
  } else {
    GuiManager::SetLives(GuiManager::lives() + kAmount);
  }
  currentReward.clear();
  // The name is stored before the object that carries it is destroyed.
  AddToList();
  engine::Destroy(&gameObject());
}

void MapVideoReward::AddToList() {
  showedRewards.push_back(gameObject().name());
}

}  // namespace freekick
