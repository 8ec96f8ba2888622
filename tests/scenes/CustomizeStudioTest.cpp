#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "scenes/CustomizeStudio.h"
#include "shop/CamPointsManager.h"

namespace freekick {
namespace {

// The camera blends Euler angles number by number, so between any two viewpoints every angle must lie
// less than half a turn from the other's, or the glide spins the view round through the empty studio.
TEST(CustomizeStudioTest, TheCameraGlidesBetweenAnyTwoViewpointsWithoutSpinningRound) {
  engine::World world;
  const CustomizeStudio studio = BuildCustomizeStudio(world);
  ASSERT_NE(studio.cams, nullptr);
  const auto& points = studio.cams->points;
  ASSERT_EQ(points.size(), 6u);
  for (size_t a = 0; a < points.size(); ++a) {
    for (size_t b = 0; b < points.size(); ++b) {
      const engine::Vector3 turn = points[a]->eulerAngles() - points[b]->eulerAngles();
      for (int axis = 0; axis < 3; ++axis) {
        EXPECT_LT(std::fabs(turn[axis]), 90.0f) << "viewpoints " << a << " and " << b << ", axis " << axis;
      }
    }
  }
}

}  // namespace
}  // namespace freekick
