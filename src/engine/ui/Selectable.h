#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class Graphic;

// The shared part of buttons and toggles: an interactable flag, a target graphic tinted to show the
// state (normal, pressed, disabled) and the press state kept from pointer down to pointer up.
class Selectable : public Behaviour, public PointerHandler {
 public:
  struct Colors {
    Color normal = Color::White();
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
  };

  bool interactable() const { return interactable_; }
  void SetInteractable(bool value);
  // Its own flag and every canvas group above allows interaction.
  bool IsInteractable() const;
  // Defaults to the graphic on the same object.
  Graphic* targetGraphic() const;
  void SetTargetGraphic(Graphic* graphic);
  const Colors& colors() const { return colors_; }
  void SetColors(const Colors& colors);
  bool isPressed() const { return pressed_; }
  // Raised at a press on an interactable control, before its click (an authored pointer-down trigger).
  Event<> onPointerDown;

  bool receivesClicks() const override { return true; }
  void OnPointerDown(const PointerEventData& data) override;
  void OnPointerUp(const PointerEventData& data) override;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 protected:
  void ApplyTint();

 private:
  Graphic* target_ = nullptr;
  Object::LifeToken targetLife_;
  Colors colors_;
  bool interactable_ = true;
  bool pressed_ = false;
  bool shownInteractable_ = true;
};

}  // namespace engine
