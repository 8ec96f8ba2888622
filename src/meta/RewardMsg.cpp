/*
 * Answers ShowReward while enabled, filling in amount and icon before the pop-up opens.
 */
#include "meta/RewardMsg.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace freekick {

void RewardMsg::OnEnable() {
  ShowReward.Add(this, &RewardMsg::Show);
}

void RewardMsg::OnDisable() {
  ShowReward.Remove(this, &RewardMsg::Show);
}

const char* RewardMsg::IconOf(rewardTypes type) {
  switch (type) {
    case rewardTypes::coins:
      return "UIReferences/billetes";
    case rewardTypes::hardCoins:
      return "UIReferences/balonoro";
    case rewardTypes::lifes:
      return "UIReferences/vidas";
  }
  // The switch has no default, so a compiler can warn when a new currency lacks a case; a value
  // outside the enumerators ends here.
  return nullptr;
}

void RewardMsg::Show(int amount, rewardTypes type) {
  if (amountText) amountText->SetText("+" + std::to_string(amount));
  // A null path leaves the icon as it was.
  if (const char* path = IconOf(type); path && icon) icon->SetSprite(engine::Sprite::Load(path));
  if (parent) parent->SetActive(true);
}

}  // namespace freekick
