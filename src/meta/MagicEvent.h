#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace freekick {

// Authored callbacks at four moments of the component's life.
class MagicEvent : public engine::Behaviour {
 public:
  engine::Event<> onEnableEvents;
  engine::Event<> onDisableEvents;
  engine::Event<> awakeEvents;
  engine::Event<> startEvents;

  void OnEnable() override;
  void OnDisable() override;
  void Awake() override;
  void Start() override;
};

}  // namespace freekick
