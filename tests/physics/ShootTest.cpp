/*
 * Feeds finger swipes to the play scene and checks what the shooting code makes of them: whether a
 * launch happens, where the ball heads and how fast. Place sets up the spot, Swipe gives points as
 * fractions of the screen, and Frames lets the swipe be handled before the ball is read. Launches
 * are counted through EventShoot, and each handler is removed before the locals it writes to go
 * away. Directions are mostly read in the frame of `_ballParent`, whose z axis points from the
 * spot to the goal centre, so the same checks hold for spots off the centre line. Tests that need
 * an undisturbed flight hide the keeper first.
 */
#include "GamePlayFixture.h"
#include "physics/CameraManager.h"
#include "physics/Shoot.h"

namespace freekick {
namespace {

using engine::Vector2;
using engine::Vector3;
using ShootTest = testing_support::GamePlayFixture;

TEST_F(ShootTest, SwipesThatDoNotQualifyNeverLaunch) {
  struct Case {
    const char* what;
    Vector2 from, to;
  };
  const float shortUp = 90.0f / 960.0f;  // under the 100 px of a 960 px screen
  const Case cases[] = {
      {"down the screen", {0.5f, 0.7f}, {0.5f, 0.1f}},
      {"shorter than the minimum", {0.5f, 0.2f}, {0.5f, 0.2f + shortUp}},
      {"sideways", {0.1f, 0.3f}, {0.9f, 0.3f}},
      {"into the sky, where the ray meets nothing", {0.5f, 0.8f}, {0.5f, 0.99f}},
  };
  int launches = 0;
  auto sub = Shoot::EventShoot.Add([&] { ++launches; });
  for (const Case& c : cases) {
    Place(2, -18);
    Swipe(c.from, c.to);
    Frames(60);
    EXPECT_FALSE(shoot()._isShoot) << c.what;
    // A ball at rest has its centre 0.11 m above the grass, so this shows that it has not moved
    // from the spot.
    EXPECT_NEAR(glm::distance(ballPosition(), Vector3(2, 0.11f, -18)), 0.0f, 0.02f) << c.what;
  }
  // Held for a second at the end of a short swipe: still nothing.
  Place(2, -18);
  // The pointer is fed in pixels, so the screen fractions are scaled by the portrait size. Feeding
  // it by hand leaves out the release that would normally end the swipe.
  const Vector2 size{540, 960};
  engine::Input::FeedPointer(true, Vector2{0.5f, 0.2f} * size);
  Frames(1);
  engine::Input::FeedPointer(true, Vector2{0.5f, 0.2f + shortUp} * size);
  // No new sample arrives while the finger rests, so holding on must not turn 90 px into a
  // qualifying swipe.
  Frames(60);
  engine::Input::FeedPointer(false, Vector2{0.5f, 0.2f + shortUp} * size);
  Frames(30);
  EXPECT_FALSE(shoot()._isShoot);
  Shoot::EventShoot.Remove(sub);
  EXPECT_EQ(launches, 0);
}

TEST_F(ShootTest, ForwardSpeedFollowsTheSpotsDistance) {
  struct Case {
    float x, z, speed;
  };
  // Speed runs from 18 at 9 m to 30 at 23 m, with 24 halfway at 16 m, and is held at those ends
  // for spots nearer or farther. The last spot is 12.8 m deep but 16 m from the goal centre, as
  // 9.6 and 12.8 are the sides of a right triangle, so it gets 24: the distance counts, not the
  // depth.
  const Case cases[] = {{0, -9, 18},  {0, -16, 24}, {0, -23, 30},
                        {0, -30, 30}, {0, -5, 18},  {-9.6f, -12.8f, 24}};
  float announced = 0;
  auto sub = Shoot::EventChangeSpeedZ.Add([&](float v) { announced = v; });
  for (const Case& c : cases) {
    shoot().reset(c.x, c.z);
    EXPECT_NEAR(shoot()._zVelocity, c.speed, 1e-4f) << c.x << "," << c.z;
    EXPECT_EQ(announced, shoot()._zVelocity);
    // The pivot's z axis runs from the spot to the goal centre.
    const Vector3 forward = shoot()._ballParent->forward();
    // Both vectors have length 1, so a dot product of 1 means that they point the same way.
    EXPECT_NEAR(glm::dot(forward, glm::normalize(Vector3(-c.x, 0, -c.z))), 1.0f, 1e-5f);
  }
  Shoot::EventChangeSpeedZ.Remove(sub);
}

TEST_F(ShootTest, ALaunchHeadsForTheTouchedPointAndHoldsItsSpeedInTheReplay) {
  HideKeeper();
  Place(0, -16);
  int launches = 0;
  auto sub = Shoot::EventShoot.Add([&] { ++launches; });
  Swipe({0.5f, 0.15f}, {0.5f, 0.45f});
  // The replay runs one recorded point per frame after the release.
  for (int i = 0; i < 6; ++i) {
    Frames(1);
    // Frames before the launch have no speed to check.
    if (!shoot()._isShoot) continue;
    const Vector3 local = shoot()._ballParent->InverseTransformDirection(ball().velocity());
    // The forward speed is held only while the recorded swipe is being replayed; 24 is the speed
    // for a spot 16 m out.
    if (shoot().simulate) {
      EXPECT_NEAR(local.z, 24.0f, 0.05f);
    }
  }
  Shoot::EventShoot.Remove(sub);
  EXPECT_EQ(launches, 1);
  EXPECT_TRUE(shoot()._isShoot);
  EXPECT_NEAR(ball().velocity().x, 0.0f, 0.05f) << "a swipe up the middle goes for the goal centre";
  EXPECT_GT(ball().velocity().y, 0.0f);
}

TEST_F(ShootTest, LowSwipesGoTheSwipedWayAtASaneSpeed) {
  // Swipes that start below the ball's place on the screen touch the ground level with or behind
  // the ball when they first qualify; they must still go the way the finger slid.
  HideKeeper();
  struct Spot {
    float x, z;
  };
  for (const Spot spot : {Spot{0, -16}, Spot{-5, -20}}) {
    // Each swipe rises 0.42 of the screen, about 403 px of 960, so length never disqualifies it
    // and only the starting height and the slide vary.
    for (const float y : {0.02f, 0.05f, 0.1f, 0.15f, 0.2f, 0.25f, 0.3f}) {
      for (const float slide : {-0.2f, 0.0f, 0.2f}) {
        Place(spot.x, spot.z);
        Vector3 launch{};
        // The velocity is taken inside the event, at the moment of launch, because later frames of
        // the swipe can still bend the ball.
        auto sub = Shoot::EventShoot.Add(
            [&] { launch = shoot()._ballParent->InverseTransformDirection(ball().velocity()); });
        Swipe({0.5f, y}, {0.5f + slide, y + 0.42f});
        Frames(40);
        Shoot::EventShoot.Remove(sub);
        // Lateral place in the frame that looks from the spot to the goal centre.
        const float lateral = shoot()._ballParent->InverseTransformPoint(ballPosition()).x;
        const std::string what = std::to_string(spot.x) + "," + std::to_string(spot.z) + " from y " +
                                 std::to_string(y) + " sliding " + std::to_string(slide);
        ASSERT_TRUE(shoot()._isShoot) << what;
        // Sideways speed no greater than the forward speed keeps the launch within 45 degrees of
        // the line to the goal centre.
        EXPECT_LE(std::fabs(launch.x), shoot()._zVelocity) << what;
        if (slide < 0) {
          EXPECT_LT(lateral, -0.3f) << what;
        } else if (slide > 0) {
          EXPECT_GT(lateral, 0.3f) << what;
        } else {
          EXPECT_NEAR(lateral, 0.0f, 0.3f) << what;
        }
      }
    }
  }
}

TEST_F(ShootTest, AQuickSecondSwipeOnlyBendsTheBall) {
  HideKeeper();
  struct Case {
    const char* what;
    int gap;  // frames between the first swipe's release and the second press
    float slide;
  };
  const Case cases[] = {{"right after, to the right", 0, 0.3f},
                        {"right after, to the left", 0, -0.3f},
                        {"a few frames after, to the right", 3, 0.3f}};
  for (const Case& c : cases) {
    Place(0, -16);
    int launches = 0;
    auto sub = Shoot::EventShoot.Add([&] { ++launches; });
    Swipe({0.5f, 0.3f}, {0.5f, 0.6f});
    Frames(c.gap);
    // This swipe is purely sideways, so it could not launch a ball by itself. Here it has to act
    // on the ball already in flight and leave the launch count at 1.
    Swipe({0.5f, 0.5f}, {0.5f + c.slide, 0.5f});
    Frames(30);
    Shoot::EventShoot.Remove(sub);
    EXPECT_EQ(launches, 1) << c.what;
    EXPECT_TRUE(shoot()._isShoot) << c.what;
    const float lateral = shoot()._ballParent->InverseTransformPoint(ballPosition()).x;
    // The product is positive only when the ball and the slide are on the same side. With a slide
    // of 0.3, passing 0.1 takes more than 0.33 m of sideways travel.
    EXPECT_GT(lateral * c.slide, 0.1f) << c.what << ": bent the way of the second swipe, at " << lateral;
  }
}

TEST_F(ShootTest, ASwipeMadeBeforeTheKickersFootIsThereWaitsForIt) {
  HideKeeper();
  Place(0, -16);
  bool footThere = false;
  // The foot is reported absent during the whole swipe and the 30 frames after it. Once the flag
  // flips, the ball must leave within 12 frames with no further input, so the swipe has to be
  // remembered.
  PlayInputs::kickReady = [&] { return footThere; };
  Swipe({0.5f, 0.3f}, {0.5f, 0.6f});
  Frames(30);
  EXPECT_FALSE(shoot()._isShoot);
  EXPECT_NEAR(glm::distance(ballPosition(), Vector3(0, 0.11f, -16)), 0.0f, 0.02f);
  footThere = true;
  Frames(12);
  EXPECT_TRUE(shoot()._isShoot);
}

TEST_F(ShootTest, RotatingTheScreenRecomputesFactorsAndKeepsTheBall) {
  Place(3, -14);
  const Vector3 before = ballPosition();
  int resets = 0;
  auto sub = CameraManager::EventReset.Add([&] { ++resets; });
  // Width and height trade places, which must raise exactly one camera reset by the next frame.
  engine::Screen::SetSize(960, 540);
  Frames(1);
  CameraManager::EventReset.Remove(sub);
  EXPECT_EQ(resets, 1);
  // Each factor is a fixed length divided by the new pixel size: 16.32 over the height of 540 and
  // 15.04 over the width of 960. The minimum swipe scales with the height, 540 * 100 / 960 = 56.25
  // px.
  EXPECT_FLOAT_EQ(shoot().factorUp, 16.32f / 540.0f);
  EXPECT_FLOAT_EQ(shoot().factorLeftRight, 15.04f / 960.0f);
  EXPECT_FLOAT_EQ(shoot().minDistance, 540.0f * 100.0f / 960.0f);
  EXPECT_EQ(shoot().orientation, engine::ScreenOrientation::Landscape);
  EXPECT_NEAR(glm::distance(ballPosition(), before), 0.0f, 0.01f);
}

TEST_F(ShootTest, TheNetTakesTwoThirdsOfTheBallsPace) {
  HideKeeper();
  // The same throw into the back of the net, once with the net's tag and once without it.
  auto speedAfterContact = [&](const char* tag) {
    world.Find("Goal/Net/Back")->SetTag(tag);
    Place(0, -6);
    float after = -1;
    auto sub = Shoot::EventOnCollisionEnter.Add([&](const engine::Collision& c) {
      // Only the first touch of the back net is recorded; later bounces find `after` already set.
      // The speed is read inside the event, so the net's braking has to be applied by then.
      if (c.gameObject->name() == "Back" && after < 0) after = glm::length(ball().velocity());
    });
    Launch({0, 3.2f, 16});
    Frames(60);
    Shoot::EventOnCollisionEnter.Remove(sub);
    return after;
  };
  const float plain = speedAfterContact("Untagged");
  const float net = speedAfterContact("Net");
  // A throw that never touched the net would leave -1 here and make the comparison below
  // meaningless.
  ASSERT_GT(plain, 0.0f);
  EXPECT_NEAR(net, plain / 3.0f, 1e-4f);
}

}  // namespace
}  // namespace freekick
