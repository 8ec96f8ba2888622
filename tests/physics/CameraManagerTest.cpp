/*
 * Runs the real play scene and measures the camera frame by frame against the pose expected from
 * the free-kick spot. A test hides the keeper so that he cannot stop the ball, places the turn,
 * throws the ball with a set velocity and steps the world.
 */
#include "GamePlayFixture.h"
#include "engine/core/Engine.h"
#include "physics/CameraManager.h"
#include "physics/Wall.h"

namespace freekick {
namespace {

using engine::Vector3;
using CameraManagerTest = testing_support::GamePlayFixture;

// Where the rig rests for a spot: 5 m behind it on the line from the goal centre, 2.1 m up.
Vector3 RestingPlace(float x, float z) {
  const Vector3 spot{x, 0, z};
  // The goal centre is the origin, so -spot points at it. For (0, -16) the direction is (0, 0, 1)
  // and the place is (0, 2.1, -21). A spot at the origin has no direction and must not be passed.
  Vector3 place = spot - glm::normalize(-spot) * 5.0f;
  place.y = 2.1f;
  return place;
}

engine::Transform& Camera() {
  return CameraManager::share->_cameraMain->transform();
}

TEST_F(CameraManagerTest, TurningTheScreenMidFlightRestsTheCameraBehindTheSpotNotTheBall) {
  HideKeeper();
  Place(3, -14);
  EXPECT_NEAR(glm::distance(Camera().position(), RestingPlace(3, -14)), 0.0f, 1e-3f);
  Launch({4, 3, 20});
  Frames(20);
  // The ball must be well away from its spot, or a camera resting behind the ball would pass as
  // well.
  ASSERT_GT(glm::distance(ballPosition(), Vector3(3, 0.11f, -14)), 3.0f);
  engine::Screen::SetSize(960, 540);
  Frames(1);
  EXPECT_NEAR(glm::distance(Camera().position(), RestingPlace(3, -14)), 0.0f, 1e-3f);
}

TEST_F(CameraManagerTest, TheFollowSetsOffSmoothly) {
  HideKeeper();
  Place(0, -16);
  Launch({1, 4, 24});
  engine::Quaternion turned = Camera().rotation();
  Vector3 was = Camera().position();
  for (int i = 0; i < 20; ++i) {
    Step();
    // The inverse of the last rotation times the new one leaves the turn of this single frame, so
    // a jump shows even if the whole movement is small.
    const float degrees = glm::degrees(glm::angle(glm::inverse(turned) * Camera().rotation()));
    EXPECT_LT(degrees, 3.0f) << "frame " << i;
    EXPECT_LT(glm::distance(Camera().position(), was), 0.15f) << "frame " << i;
    turned = Camera().rotation();
    was = Camera().position();
  }
}

TEST_F(CameraManagerTest, TheCameraKeepsClearOfTheWallsHeads) {
  HideKeeper();
  // Set before Place, whose TurnSetUp prepares the turn with the wall.
  turns->wall = true;
  // Low into the wall, so the ball comes back off it, and over the wall and wide of the goal.
  for (const Vector3 shot : {Vector3{0, 1.5f, 26}, Vector3{5, 5.5f, 26}, Vector3{-5, 5.5f, 26}}) {
    for (const float x : {-9.0f, -6.0f, -4.0f, 4.0f, 6.0f, 8.0f}) {
      Place(x, -20);
      const Wall& wall = *Wall::share;
      ASSERT_FALSE(wall._bodies.empty());
      // Shots are written in the ball parent's axes and turned into world space, so the same three
      // serve every spot.
      Launch(shoot()._ballParent->TransformDirection(shot));
      float nearest = 1e9f;
      for (int i = 0; i < 200 && glm::length(ball().velocity()) > 0.0f; ++i) {
        Step();
        for (const engine::GameObject* figure : wall._bodies) {
          const Vector3 head = figure->transform().position() + Vector3(0, 1.75f, 0);
          nearest = std::min(nearest, glm::distance(Camera().position(), head));
        }
      }
      EXPECT_GT(nearest, 1.0f) << "spot " << x << ", shot " << shot.x << " " << shot.y;
    }
  }
}

TEST_F(CameraManagerTest, AShotOverTheBarCutsBackBeforeItsReport) {
  HideKeeper();
  Place(0, -16);
  Launch({0, 9, 24});
  bool left = false;
  bool backBeforeReport = false;
  while (reports.empty() && world.clock().realtime < 8) {
    Step();
    const float fromRest = glm::distance(Camera().position(), RestingPlace(0, -16));
    // The camera starts at rest, so a return counts only after it has been more than 0.5 m away.
    left = left || fromRest > 0.5f;
    if (left && fromRest < 0.01f) backBeforeReport = true;
  }
  ASSERT_FALSE(reports.empty());
  EXPECT_FALSE(reports.back().first);
  EXPECT_TRUE(backBeforeReport);
  // The expected direction points about 6 degrees below the horizontal, since sin 6° is 0.1045.
  EXPECT_NEAR(glm::dot(Camera().forward(), glm::normalize(Vector3(0, -0.1045f, 0.9945f))), 1.0f, 1e-3f)
      << "looking down the line to the goal again";
}

}  // namespace
}  // namespace freekick
