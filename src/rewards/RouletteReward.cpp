/*
 * Fills the prize pop-up when RouletteManager raises OnShowPrize and opens it after a delay. For
 * boots and ball prizes it reads the item from PrizeInfo::currentItem, which must therefore be set
 * before the event is raised.
 */
#include "rewards/RouletteReward.h"

#include <string>

#include "core/ItemInfo.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rewards/PrizeInfo.h"
#include "rewards/RouletteManager.h"

namespace freekick {

void RouletteReward::Awake() {
  RegisterOperation("ShowPanel", &RouletteReward::ShowPanel);
}

void RouletteReward::OnEnable() {
  RouletteManager::OnShowPrize.Add(this, &RouletteReward::SetSkin);
}

void RouletteReward::OnDisable() {
  RouletteManager::OnShowPrize.Remove(this, &RouletteReward::SetSkin);
}

void RouletteReward::SetSkin(const PrizeInfo& prize) {
  const bool item =
      prize.prizeType == PrizeInfo::prizeTypes::boots || prize.prizeType == PrizeInfo::prizeTypes::ball;
  const ItemInfo* won = item ? PrizeInfo::currentItem : nullptr;
  if (icon) {
    const std::string& path = won ? won->icon : prize.icon;
    // With an empty path the image keeps the sprite it had before.
    if (!path.empty()) icon->SetSprite(engine::Sprite::Load(path));
  }
  if (description) {
    if (item) {
      description->SetText(won ? won->itemName : "");
    } else {
      // An amount of nothing reads as no amount at all rather than "x0".
      const std::string amount = "x" + std::to_string(prize.amount);
      description->SetText(amount.find("x0") != std::string::npos ? "" : amount);
    }
  }
  // The spin took its ticket at the start, so a balance of 0 here means that the last one is
  // spent.
  if (rewardButton) rewardButton->SetActive(RouletteManager::tickets() <= 0);
  // The texts and picture are set now, so they are in place when the panel opens.
  Invoke("ShowPanel", delay);
}

void RouletteReward::ShowPanel() {
  if (popUpPanel) popUpPanel->SetActive(true);
}

}  // namespace freekick
