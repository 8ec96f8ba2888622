#pragma once

#include "engine/core/Behaviour.h"

namespace freekick {

// A banner while this object is shown (the map's).
class ShowBanner : public engine::Behaviour {
 public:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace freekick
