/*
 * Dresses the player's figure in the worn items and, while enabled, lets the shop's index events
 * change single pieces at once. A change of the worn items goes through SetSkins, which delays the
 * full dressing done by SkinSet.
 */
#include "shop/SoccerPlayerSetter.h"

#include "core/GuiManager.h"
#include "shop/SelectionManager.h"

namespace freekick {

void SoccerPlayerSetter::Awake() {
  RegisterOperation("SkinSet", &SoccerPlayerSetter::SkinSet);
}

void SoccerPlayerSetter::OnEnable() {
  SetSkins();
  ItemInfo::OnChangedItemSelected.Add(this, &SoccerPlayerSetter::SetSkins);
  // The handlers are members of OutfitSetter, hence the cast; OnDisable repeats the same pairs to
  // detach them.
  SelectionManager::OnChangeWear.Add(static_cast<OutfitSetter*>(this), &OutfitSetter::SetWearSkin);
  SelectionManager::OnChangeBoots.Add(static_cast<OutfitSetter*>(this), &OutfitSetter::SetBootsSkin);
  SelectionManager::OnChangeSkin.Add(static_cast<OutfitSetter*>(this), &OutfitSetter::SetPlayerSkin);
  SelectionManager::OnChangeHat.Add(static_cast<OutfitSetter*>(this), &OutfitSetter::SetHatSkin);
  SelectionManager::OnChangeShorts.Add(static_cast<OutfitSetter*>(this), &OutfitSetter::SetShortsSkin);
}

void SoccerPlayerSetter::OnDisable() {
  ItemInfo::OnChangedItemSelected.Remove(this, &SoccerPlayerSetter::SetSkins);
  SelectionManager::OnChangeWear.Remove(static_cast<OutfitSetter*>(this), &OutfitSetter::SetWearSkin);
  SelectionManager::OnChangeBoots.Remove(static_cast<OutfitSetter*>(this), &OutfitSetter::SetBootsSkin);
  SelectionManager::OnChangeSkin.Remove(static_cast<OutfitSetter*>(this), &OutfitSetter::SetPlayerSkin);
  SelectionManager::OnChangeHat.Remove(static_cast<OutfitSetter*>(this), &OutfitSetter::SetHatSkin);
  SelectionManager::OnChangeShorts.Remove(static_cast<OutfitSetter*>(this), &OutfitSetter::SetShortsSkin);
}

void SoccerPlayerSetter::SetSkins() {
  // The string must match the name registered in Awake.
  Invoke("SkinSet", 0.25f);
}

void SoccerPlayerSetter::SkinSet() {
  // Reads the selection when it runs, not when it was scheduled, so changes made during the wait
  // are included.
  Dress(BootInfo::GetSelectedIndex(), EquipationInfo::GetSelectedIndex(), SkinInfo::GetSelectedIndex(),
        HatInfo::GetSelectedIndex(), ShortsInfo::GetSelectedIndex());
}

}  // namespace freekick
