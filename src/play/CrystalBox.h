#pragma once

#include <vector>

#include "play/ExplodeHelper.h"

namespace freekick {

// Struck, it shatters: its shards spread from inside it, are blown apart, then fall. The shards' box
// colliders are authored switched off and come on as the box breaks.
class CrystalBox : public ExplodeHelper {
 public:
  std::vector<engine::Rigidbody*> fragments;

  void Explode();

 protected:
  void Struck() override { Explode(); }

 private:
  engine::Routine Shatter();
};

}  // namespace freekick
