#pragma once

#include "engine/core/Event.h"

namespace freekick {

// The roulette's ticket balance, kept in the save store under "tickets". Read on every access; a write
// saves at once and then raises OnTicketsChanged. Levels, the shop and video offers pay tickets in;
// a spin of the wheel takes one out.
class RouletteManager {
 public:
  static int tickets();
  static void SetTickets(int value);

  static inline engine::Event<> OnTicketsChanged;
  static void NotifyTicketsChanged() { OnTicketsChanged.Raise(); }
};

}  // namespace freekick
