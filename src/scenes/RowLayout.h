#pragma once

#include "engine/core/Behaviour.h"

namespace freekick {

// Keeps the shown children of its element in one centred row, `spacing` canvas units apart, so a row
// of rewards stays centred whichever of them a screen hides.
class RowLayout : public engine::Behaviour {
 public:
  float spacing = 30;

  void LateUpdate() override;
};

}  // namespace freekick
