#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class World;
}

namespace freekick {

class HudSetter;

// Shows the play scene's continue offer as a lost attempt would, then a rewarded advert card over it
// that counts down and closes, in turn and for ever (`--demo offers`; no mediator is needed).
class DemoOffersDirector : public engine::Behaviour {
 public:
  static constexpr float kPanelAt = 0.5f;
  static constexpr float kCardAt = 2.5f;
  static constexpr float kVideo = 4;
  static constexpr float kCycle = 9;

  HudSetter* hud = nullptr;

  void Awake() override;
  void Update() override;

 private:
  float clock_ = 0;
};

// The play scene on Level001 with the director above.
void BuildDemoOffersScene(engine::World& world);

}  // namespace freekick
