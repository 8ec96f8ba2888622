#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace engine {
class Material;
}

namespace freekick {

// The painted crowd: each material shows one half of a two-frame texture, and the halves swap every
// `speed` seconds of game time.
class AudienceAnimSetter : public engine::Behaviour {
 public:
  float speed = 0.5f;
  std::vector<std::shared_ptr<engine::Material>> materials;
  bool work = true;

  void Start() override;
  // Shows the other frame on every material.
  void Flip();

 private:
  engine::Routine Loop();
};

}  // namespace freekick
