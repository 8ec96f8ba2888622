/*
 * Turns presses, the interactable flag and canvas groups into one tint on the target graphic.
 * ApplyTint recomputes interactability, picks the colour and remembers the outcome in
 * shownInteractable_. Update compares against that value each time and tints again only when they
 * differ.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::SetInteractable(bool value) {
  interactable_ = value;
  // Drops a press in progress, so the control does not come back in its pressed colour.
  if (!value) pressed_ = false;
  ApplyTint();
}

bool Selectable::IsInteractable() const {
  if (!interactable_) return false;
  // Starts at this object, so a group on the control itself counts too; inactive groups are passed
  // over.
  for (const Transform* t = &transform(); t; t = t->parent()) {
    const auto* group = t->gameObject().GetComponent<CanvasGroup>();
    if (group && group->isActiveAndEnabled() && !group->interactable()) return false;
  }
  return true;
}

Graphic* Selectable::targetGraphic() const {
  return targetLife_.expired() ? nullptr : target_;
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
  // The old graphic gets white back, or it would keep the last state colour.
  if (Graphic* old = targetGraphic(); old && old != graphic) old->SetStateTint(Color::White());
  target_ = graphic;
  targetLife_ = graphic ? graphic->lifeToken() : Object::LifeToken{};
  ApplyTint();
}

void Selectable::SetColors(const Colors& colors) {
  colors_ = colors;
  ApplyTint();
}

void Selectable::OnPointerDown(const PointerEventData&) {
  if (!IsInteractable()) return;
  pressed_ = true;
  ApplyTint();
  onPointerDown.Raise();
}

void Selectable::OnPointerUp(const PointerEventData&) {
  pressed_ = false;
  ApplyTint();
}

void Selectable::Awake() {
  // A target set before Awake is kept.
  if (!target_) SetTargetGraphic(GetComponent<Graphic>());
}

void Selectable::OnEnable() {
  ApplyTint();
}

void Selectable::OnDisable() {
  pressed_ = false;
  if (Graphic* g = targetGraphic()) g->SetStateTint(Color::White());
}

// A canvas group above can change interactability without telling the control.
void Selectable::Update() {
  if (IsInteractable() != shownInteractable_) ApplyTint();
}

void Selectable::ApplyTint() {
  shownInteractable_ = IsInteractable();
  Graphic* g = targetGraphic();
  if (!g) return;
  if (!shownInteractable_) {
    g->SetStateTint(colors_.disabled);
  } else {
    g->SetStateTint(pressed_ ? colors_.pressed : colors_.normal);
  }
}

}  // namespace engine
