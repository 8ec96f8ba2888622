#pragma once

namespace freekick::testing_support {

// Fires the ball at a post and at the bar, one shot at a time, at every speed from 20 to 40 m/s,
// at lateral offsets spread evenly across the woodwork and beyond it, from start points spread
// over one physics step of travel, and counts the shots whose path overlaps the woodwork by more
// than 1 cm yet made no contact.
struct TunnelSweep {
  int speeds = 5;
  int offsets = 40;
  int phases = 15;

  struct Result {
    int shots = 0;
    int overlapping = 0;
    int missed = 0;
    int steps = 0;
  };
  Result Run() const;
};

}  // namespace freekick::testing_support
