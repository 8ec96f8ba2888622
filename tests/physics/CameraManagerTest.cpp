#include "GamePlayFixture.h"
#include "engine/core/Engine.h"
#include "physics/CameraManager.h"

namespace freekick {
namespace {

using engine::Vector3;
using CameraManagerTest = testing_support::GamePlayFixture;

// Where the rig rests for a spot: 5 m behind it on the line from the goal centre, 2.1 m up.
Vector3 RestingPlace(float x, float z) {
  const Vector3 spot{x, 0, z};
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
  ASSERT_GT(glm::distance(ballPosition(), Vector3(3, 0.11f, -14)), 3.0f);
  engine::Screen::SetSize(960, 540);
  Frames(1);
  EXPECT_NEAR(glm::distance(Camera().position(), RestingPlace(3, -14)), 0.0f, 1e-3f);
}

}  // namespace
}  // namespace freekick
