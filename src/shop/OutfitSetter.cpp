/*
 * Turns catalog positions into visible models: each setter looks up the record, then shows the
 * model at the record's own index. The body variant depends on both shirt and body, so currentWear
 * and currentSkinColor carry each choice over to the other's setter. Whichever of the two changes,
 * SetSubSkin runs again.
 */
#include "shop/OutfitSetter.h"

#include "core/GuiManager.h"
#include "engine/core/GameObject.h"

namespace freekick {
namespace {

// The record at i of a catalog list; null outside it.
template <class Items>
auto* At(Items& items, int i) {
  return i >= 0 && i < static_cast<int>(items.size()) ? items[i].get() : nullptr;
}

}  // namespace

void OutfitSetter::ShowOnly(const std::vector<engine::GameObject*>& list, int k) {
  for (size_t e = 0; e < list.size(); ++e) {
    if (list[e]) list[e]->SetActive(static_cast<int>(e) == k);
  }
}

void OutfitSetter::SetBootsSkin(int i) {
  const BootInfo* boots = At(GuiManager::boots(), i);
  // The position in the catalog and the model's index are separate numbers; an unknown position
  // gives -1 and hides all boots.
  ShowOnly(playerBoots, boots ? boots->index : -1);
}

void OutfitSetter::SetWearSkin(int i) {
  currentWear = At(GuiManager::equipations(), i);
  ShowOnly(playerTShirts, currentWear ? currentWear->index : -1);
  if (currentWear) SetSubSkin(currentWear->subSkinIndex);
}

void OutfitSetter::SetPlayerSkin(int i) {
  const SkinInfo* skin = At(GuiManager::skins(), i);
  ShowOnly(playerSkins, skin ? skin->index : -1);
  // An unknown body keeps the previous tone and leaves the variants unchanged.
  if (!skin) return;
  currentSkinColor = static_cast<int>(skin->skinColor);
  if (currentWear) SetSubSkin(currentWear->subSkinIndex);
}

void OutfitSetter::SetHatSkin(int i) {
  const HatInfo* hat = At(GuiManager::hats(), i);
  ShowOnly(playerHats, hat ? hat->index : -1);
}

void OutfitSetter::SetShortsSkin(int i) {
  const ShortsInfo* shorts = At(GuiManager::shorts(), i);
  ShowOnly(playerShorts, shorts ? shorts->index : -1);
}

// All three families are set each time, so a change of tone hides the old variant. With a brown
// body and s 2, element 2 of the brown list shows and the other lists are hidden.
void OutfitSetter::SetSubSkin(int s) {
  using skins = SkinInfo::skins;
  ShowOnly(playerSubSkinsBlack, currentSkinColor == static_cast<int>(skins::black) ? s : -1);
  ShowOnly(playerSubSkinsBrown, currentSkinColor == static_cast<int>(skins::brown) ? s : -1);
  ShowOnly(playerSubSkinsWhite, currentSkinColor == static_cast<int>(skins::white) ? s : -1);
}

void OutfitSetter::Dress(int boots, int wear, int skin, int hat, int shorts) {
  SetBootsSkin(boots);
  SetWearSkin(wear);
  SetPlayerSkin(skin);
  SetHatSkin(hat);
  SetShortsSkin(shorts);
}

}  // namespace freekick
