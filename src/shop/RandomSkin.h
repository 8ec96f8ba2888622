#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class Material;
}

namespace freekick {

// Gives the renderer on its object one of `materials` at random when the object is made, so that
// background figures look different.
class RandomSkin : public engine::Behaviour {
 public:
  std::vector<std::shared_ptr<engine::Material>> materials;

  void SetRandomSkin();

  void Awake() override;
};

}  // namespace freekick
