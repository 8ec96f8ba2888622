/*
 * Checks the shot geometry helpers on plain numbers, with no world or scene: the signed angle from
 * ball to goal and the point where a path meets a plane.
 */
#include <gtest/gtest.h>

#include "physics/ShotGeometry.h"

namespace freekick {
namespace {

TEST(ShotGeometryTest, AngleToGoalIsSignedBySide) {
  struct Case {
    engine::Vector3 ball;
    float angle;
  };
  // Left of the goal is positive. For x -5 and z -8.66 the angle is atan(5 / 8.66), or 30 degrees.
  const Case cases[] = {
      {{0, 0.16f, -20}, 0.0f},  {{-20, 0, -20}, 45.0f}, {{20, 0, -20}, -45.0f},
      {{-5, 0, -8.66f}, 30.0f}, {{10, 0, -10}, -45.0f},
  };
  for (const Case& c : cases) EXPECT_NEAR(AngleToGoal(c.ball), c.angle, 0.01f) << c.ball.x << "," << c.ball.z;
}

TEST(ShotGeometryTest, PlaneCrossingOnlyAhead) {
  const engine::Vector3 plane{0, 0, 0};
  const engine::Vector3 normal{0, 0, 1};
  // The second argument is a direction, not an end point: one full length of it from z -10 lands
  // on the plane at (2, 1.5, 0).
  auto ahead = PlaneCrossing({1, 1, -10}, {1, 0.5f, 10}, plane, normal);
  ASSERT_TRUE(ahead.has_value());
  EXPECT_NEAR(ahead->x, 2.0f, 1e-5f);
  EXPECT_NEAR(ahead->y, 1.5f, 1e-5f);
  EXPECT_NEAR(ahead->z, 0.0f, 1e-5f);
  EXPECT_FALSE(PlaneCrossing({0, 1, -10}, {0, 0, -5}, plane, normal)) << "moving away";
  EXPECT_FALSE(PlaneCrossing({0, 1, -10}, {3, 0, 0}, plane, normal)) << "parallel";
}

}  // namespace
}  // namespace freekick
