#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Collider;
}

namespace freekick {

// The wheel's tick: each sector trigger leaving the pointer plays the audio source it carries.
class RouletteSound : public engine::Behaviour {
 public:
  void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace freekick
