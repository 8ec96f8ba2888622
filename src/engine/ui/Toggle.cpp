/*
 * Holds an on/off value and mirrors it in a graphic tinted white when on and clear when off; a
 * click goes through the same setter as code does.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace engine {

void Toggle::SetIsOn(bool value) {
  if (value == isOn_) return;
  SetIsOnWithoutNotify(value);
  onValueChanged.Raise(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
  isOn_ = value;
  ShowGraphic();
}

Graphic* Toggle::graphic() const {
  // An expired token means the graphic is gone, so the stored pointer is not handed out.
  return graphicLife_.expired() ? nullptr : graphic_;
}

void Toggle::SetGraphic(Graphic* graphic) {
  graphic_ = graphic;
  graphicLife_ = graphic ? graphic->lifeToken() : Object::LifeToken{};
  ShowGraphic();
}

void Toggle::OnPointerClick(const PointerEventData&) {
  if (!IsInteractable() || !isActiveAndEnabled()) return;
  SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  ShowGraphic();
}

void Toggle::ShowGraphic() {
  if (Graphic* g = graphic()) g->SetStateTint(isOn_ ? Color::White() : Color::Clear());
}

}  // namespace engine
