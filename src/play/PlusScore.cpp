/*
 * Writes the points of a ShowScore event into the label while enabled, then activates the label's
 * object; without a label the event has no effect.
 */
#include "play/PlusScore.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace freekick {

void PlusScore::OnEnable() {
  ShowScore.Add(this, &PlusScore::SetSkin);
}

void PlusScore::OnDisable() {
  ShowScore.Remove(this, &PlusScore::SetSkin);
}

void PlusScore::SetSkin(int points) {
  if (!label) return;
  label->SetText("+" + std::to_string(points));
  label->gameObject().SetActive(true);
}

}  // namespace freekick
