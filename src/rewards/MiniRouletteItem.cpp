/*
 * Draws one mini roulette tile from the manager's miniRoulettePrizes whenever PrizeInfo raises
 * OnSetSkin, to which the tile listens while enabled.
 */
#include "rewards/MiniRouletteItem.h"

#include <charconv>

#include "core/ItemInfo.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "rewards/PrizeInfo.h"
#include "rewards/RouletteManager.h"

namespace freekick {

void MiniRouletteItem::Awake() {
  const std::string& name = gameObject().name();
  // "11" gives 11; a name that doesn't start with a number leaves currentId as it was.
  std::from_chars(name.data(), name.data() + name.size(), currentId);
}

void MiniRouletteItem::OnEnable() {
  PrizeInfo::OnSetSkin.Add(this, &MiniRouletteItem::SetSkin);
}

void MiniRouletteItem::OnDisable() {
  PrizeInfo::OnSetSkin.Remove(this, &MiniRouletteItem::SetSkin);
}

const ItemInfo* MiniRouletteItem::Item() const {
  const RouletteManager* manager = RouletteManager::instance;
  // The range check also covers a list that is still empty or came back empty from the draw.
  if (!manager || currentId < 0 || currentId >= static_cast<int>(manager->miniRoulettePrizes.size())) {
    return nullptr;
  }
  return manager->miniRoulettePrizes[currentId];
}

void MiniRouletteItem::SetSkin() {
  const ItemInfo* item = Item();
  if (icon) {
    icon->SetSprite(item && !item->icon.empty() ? engine::Sprite::Load(item->icon) : nullptr);
    // Without an item the image is switched off, so the slot shows no picture.
    icon->SetEnabled(item != nullptr);
  }
  SetStars();
}

void MiniRouletteItem::SetStars() {
  const ItemInfo* item = Item();
  const int stars = item ? item->starAmount : 0;
  for (size_t k = 0; k < starImages.size(); ++k) {
    // An item of 2 stars lights images 0 and 1; a missing item counts as 0 stars and hides them
    // all.
    if (starImages[k]) starImages[k]->gameObject().SetActive(static_cast<int>(k) < stars);
  }
}

}  // namespace freekick
