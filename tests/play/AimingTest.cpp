#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "play/LaserFromCam.h"
#include "play/PlaySceneFixture.h"

namespace freekick {
namespace {

// The precision mode in the real play scene: the aim point's depth decides whether the ball in flight
// is drawn toward it, its side does not.
class AimingTest : public PlaySceneFixture {
 protected:
  // The ball's sideways travel over the first third of a second of a straight shot, with the aim point
  // placed `deeper` metres beyond the ball and 6 m to its right once the ball has left.
  float SideTravel(bool precision, float deeper) {
    Play("Level000");
    PlayInputs::precisionMode = [precision] { return precision; };
    Seconds(2.5);
    Swipe({0.5f, 0.1f}, {0.5f, 0.5f});
    Shoot* shoot = world->FindObjectOfType<Shoot>();
    // Until the ball is away: the release marks an aim point of its own, which this one replaces.
    for (int i = 0; i < 120 && shoot->_ball->velocity().z < 5; ++i) Frames(1);
    EXPECT_GT(shoot->_ball->velocity().z, 5) << "the ball was never kicked";
    const engine::Vector3 start = shoot->_ball->position();
    EXPECT_NE(LaserFromCam::instance, nullptr);
    LaserFromCam::instance->target->transform().SetPosition(start + engine::Vector3{6, 0.5f, deeper});
    Seconds(1.0 / 3);
    return shoot->_ball->position().x - start.x;
  }
};

TEST_F(AimingTest, TheBallIsDrawnTowardAnAimPointTenMetresDeeperButNotTwentyFive) {
  const float usual = SideTravel(false, 10);
  const float tenDeeper = SideTravel(true, 10);
  const float farDeeper = SideTravel(true, 25);
  EXPECT_GT(tenDeeper, usual + 0.3f) << "drawn toward the point on the right";
  EXPECT_NEAR(farDeeper, usual, 1e-3f) << "too deep: the flight goes on as usual";
}

}  // namespace
}  // namespace freekick
