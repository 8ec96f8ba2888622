#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Collider;
}

namespace freekick {

// A wheel's pointer. Its trigger overlaps the triggers of the sectors (or slots) as they pass; each such
// trigger's parent object is named with the sector's number, and the last one read is the sector won.
class RouletterMarker : public engine::Behaviour {
 public:
  int currentSector = 0;

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;

 private:
  void Read(const engine::Collider& other);
};

}  // namespace freekick
