#pragma once

#include "engine/core/World.h"
#include "play/ExplodeHelper.h"

namespace freekick {

// Struck, it blows every box still in its group away and leaves a blast.
class TntBox : public ExplodeHelper {
 public:
  engine::Prefab fxPrefab;

  void Explode();

 protected:
  void Struck() override { Explode(); }
};

}  // namespace freekick
