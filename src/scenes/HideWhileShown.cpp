/*
 * Fades the listed objects out through their canvas groups on enable and brings them back on
 * disable.
 */
#include "scenes/HideWhileShown.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace freekick {

void HideWhileShown::OnEnable() {
  Show(false);
}

void HideWhileShown::OnDisable() {
  Show(true);
}

void HideWhileShown::Show(bool shown) {
  for (engine::GameObject* other : others) {
    if (!other) continue;
    auto* group = other->GetComponent<engine::CanvasGroup>();
    if (!group) group = &other->AddComponent<engine::CanvasGroup>();
    // Showing sets full alpha, whatever the group had before.
    group->SetAlpha(shown ? 1.0f : 0.0f);
    group->SetBlocksRaycasts(shown);
    group->SetInteractable(shown);
  }
}

}  // namespace freekick
