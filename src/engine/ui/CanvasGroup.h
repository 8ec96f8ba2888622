#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Settings for a whole subtree of UI: its opacity multiplies every graphic below, and it can make
// the controls below non-interactable or let the pointer pass through them.
class CanvasGroup : public Component {
 public:
  float alpha() const { return alpha_; }
  void SetAlpha(float alpha) { alpha_ = Mathf::Clamp01(alpha); }
  bool interactable() const { return interactable_; }
  void SetInteractable(bool value) { interactable_ = value; }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
};

}  // namespace engine
