/*
 * Checks number rounding, the conversions between Euler angles and quaternions, seeded random
 * ranges and log capture, with plain calls and no world. Rotation results are compared mainly by
 * where they send a direction or by the quaternions they make, since different angles can describe
 * one rotation. The random and log tests go through static calls, so they set the seed or open a
 * capture first.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"

using namespace engine;

TEST(MathTest, RoundToIntGoesHalfToEven) {
  // Ties go to the even neighbour, 2.5 to 2 and 3.5 to 4, while 2.4999 and 2.5001 go to the
  // nearest.
  const std::pair<double, int> cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2},
                                          {22.5, 22}, {7.5, 8}, {2.4999, 2}, {2.5001, 3}, {112.0, 112}};
  for (const auto& [value, expected] : cases) EXPECT_EQ(Mathf::RoundToInt(value), expected) << value;
}

TEST(MathTest, EulerAnglesRoundTripInZeroTo360) {
  const Vector3 cases[] = {{0, 0, 0}, {30, 45, 60}, {-30, 0, 0}, {10, 200, 350}, {89, 10, 0}, {0, 359, 0}, {45, 90, 180}};
  for (const Vector3& e : cases) {
    const Vector3 back = EulerFromQuat(QuatFromEuler(e));
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(back[i], 0.0f);
      EXPECT_LT(back[i], 360.0f);
    }
    // The same rotation, whichever equivalent angles come back.
    const Quaternion a = QuatFromEuler(e), b = QuatFromEuler(back);
    // q and -q are the same rotation, so the dot product may be 1 or -1 and its absolute value is
    // compared.
    EXPECT_NEAR(std::fabs(glm::dot(a, b)), 1.0f, 1e-5f) << e.x << " " << e.y << " " << e.z;
  }
  const Vector3 plain = EulerFromQuat(QuatFromEuler({-30, 0, 0}));
  EXPECT_NEAR(plain.x, 330.0f, 1e-3f);
}

TEST(MathTest, EulerOrderIsZThenXThenY) {
  // Roll 90 about z, then pitch 90 about x: the right axis ends up pointing down, then yaw
  // 90 about y leaves it down.
  const Quaternion q = QuatFromEuler({90, 90, 90});
  // Right turns to up by the roll, to forward by the pitch and back to right by the yaw, so its y
  // is 0.
  const Vector3 r = q * Vec3::right;
  EXPECT_NEAR(r.y, 0.0f, 1e-5f);
  const Vector3 up = QuatFromEuler({0, 0, 90}) * Vec3::right;
  EXPECT_NEAR(up.y, 1.0f, 1e-5f);
  const Vector3 fwdYaw = QuatFromEuler({0, 90, 0}) * Vec3::forward;
  EXPECT_NEAR(fwdYaw.x, 1.0f, 1e-5f);
  const Vector3 fwdPitch = QuatFromEuler({90, 0, 0}) * Vec3::forward;
  EXPECT_NEAR(fwdPitch.y, -1.0f, 1e-5f) << "positive pitch looks down";
}

TEST(MathTest, LookRotationPointsForwardWithUpHint) {
  const Quaternion q = QuatLookRotation({1, 0, 1}, Vec3::up);
  const Vector3 f = q * Vec3::forward;
  // The input has length sqrt(2) and comes out normalised: 1 / sqrt(2) is sqrt(0.5).
  EXPECT_NEAR(f.x, std::sqrt(0.5f), 1e-5f);
  EXPECT_NEAR((q * Vec3::up).y, 1.0f, 1e-5f);
  const Quaternion straightUp = QuatLookRotation(Vec3::up, Vec3::up);  // degenerate hint
  EXPECT_NEAR((straightUp * Vec3::forward).y, 1.0f, 1e-5f);
}

TEST(RandomTest, SeededSequencesRepeatAndStayInRange) {
  Random::InitState(42);
  std::vector<int> first;
  for (int i = 0; i < 100; ++i) first.push_back(Random::Range(0, 10));
  Random::InitState(42);
  std::set<int> seen;
  for (int i = 0; i < 100; ++i) {
    const int v = Random::Range(0, 10);
    EXPECT_EQ(v, first[i]);
    seen.insert(v);
  }
  EXPECT_EQ(*seen.begin(), 0);
  EXPECT_EQ(*seen.rbegin(), 9) << "upper bound is exclusive for integers";
  // Equal bounds leave no value below the upper one, and the lower bound comes back.
  EXPECT_EQ(Random::Range(5, 5), 5);
  for (int i = 0; i < 1000; ++i) {
    const float f = Random::Range(-1.0f, 2.0f);
    EXPECT_GE(f, -1.0f);
    EXPECT_LE(f, 2.0f);
  }
}

TEST(LogTest, CaptureSeesMessagesBelowTheOutputLevel) {
  LogCapture capture;
  Log::Debugf("value {}", 7);
  Log::Warning("careful");
  EXPECT_TRUE(capture.Contains("value 7"));
  EXPECT_TRUE(capture.Contains("careful", LogLevel::Warning));
  EXPECT_FALSE(capture.Contains("value 7", LogLevel::Warning));
  EXPECT_EQ(capture.Count("careful"), 1u);
}
