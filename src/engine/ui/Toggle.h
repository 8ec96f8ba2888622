#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;

// An on/off switch: a click flips isOn. The graphic (a check mark) shows only while on.
// onValueChanged is raised with the new value whenever the value changes, by a click or by SetIsOn.
class Toggle : public Selectable {
 public:
  Event<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool value);
  void SetIsOnWithoutNotify(bool value);
  Graphic* graphic() const;
  void SetGraphic(Graphic* graphic);

  void OnPointerClick(const PointerEventData& data) override;
  void OnEnable() override;

 private:
  void ShowGraphic();

  bool isOn_ = true;
  Graphic* graphic_ = nullptr;
  Object::LifeToken graphicLife_;
};

}  // namespace engine
