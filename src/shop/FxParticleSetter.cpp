/*
 * Shows one effect object at a time through OutfitSetter::ShowOnly. A change of the worn ball goes
 * through a delayed call, while a browsed ball is shown directly.
 */
#include "shop/FxParticleSetter.h"

#include "core/GuiManager.h"
#include "shop/OutfitSetter.h"
#include "shop/SelectionManager.h"

namespace freekick {

void FxParticleSetter::Awake() {
  RegisterOperation("SetFxSelected", &FxParticleSetter::SetFxSelected);
}

void FxParticleSetter::OnEnable() {
  // Catches up with a ball changed while this was disabled and unsubscribed.
  SetFxSelected();
  ItemInfo::OnChangedItemSelected.Add(this, &FxParticleSetter::SetSkin);
  SelectionManager::OnChangeBall.Add(this, &FxParticleSetter::SetFx);
}

void FxParticleSetter::OnDisable() {
  ItemInfo::OnChangedItemSelected.Remove(this, &FxParticleSetter::SetSkin);
  SelectionManager::OnChangeBall.Remove(this, &FxParticleSetter::SetFx);
}

void FxParticleSetter::SetFxSelected() {
  const BallInfo* ball = BallInfo::GetSelected();
  // -1 matches no element, so without a selected ball every effect is hidden.
  OutfitSetter::ShowOnly(fxs, ball ? static_cast<int>(ball->fx) : -1);
}

void FxParticleSetter::SetSkin() {
  Invoke("SetFxSelected", 0.25f);
}

void FxParticleSetter::SetFx(int i) {
  auto& balls = GuiManager::balls();
  const bool valid = i >= 0 && i < static_cast<int>(balls.size());
  OutfitSetter::ShowOnly(fxs, valid ? static_cast<int>(balls[i]->fx) : -1);
}

}  // namespace freekick
