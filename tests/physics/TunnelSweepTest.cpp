#include <gtest/gtest.h>

#include "TunnelSweep.h"

namespace freekick::testing_support {
namespace {

TEST(TunnelSweepTest, EveryShotThatOverlapsTheWoodworkTouchesIt) {
  // The benchmark runs the full sweep; this smaller one covers every speed and offset band.
  const TunnelSweep sweep{5, 20, 4};
  const TunnelSweep::Result r = sweep.Run();
  EXPECT_EQ(r.shots, 2 * 5 * 20 * 4);
  EXPECT_GT(r.overlapping, r.shots / 2);
  EXPECT_EQ(r.missed, 0);
}

}  // namespace
}  // namespace freekick::testing_support
