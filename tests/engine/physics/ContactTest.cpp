/*
 * Covers what happens when colliders meet: which callbacks reach which object, what a Collision
 * holds, and how materials shape the response. ContactProbe components log the callbacks while the
 * scene runs, and the tests then compare the log, usually folded, with the expected sequence.
 * Others read the outcome from positions and velocities instead. Gravity is switched off where a
 * body has to cross a zone at constant speed.
 */
#include "PhysicsFixture.h"
#include "engine/physics/Physics.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

// Bullet orders a pair's two bodies its own way; creating the ground first or last covers both.
class BallOnGround : public PhysicsTest, public ::testing::WithParamInterface<bool> {};

// Runs once per creation order and expects the same report both times. The two sides describe one
// contact, so normal and impulse must be mirrored: y points up as seen by the ball and down as
// seen by the ground.
TEST_P(BallOnGround, ContactIsReportedToBothSidesWithPointsAndNormals) {
  const bool groundFirst = GetParam();
  // Null when the ball is to be created first; the ground is then made two lines further down.
  GameObject* first = groundFirst ? &Ground() : nullptr;
  GameObject& ball = DynamicSphere("Ball", {1, 0.6f, 2}, 0.11f);
  GameObject& ground = groundFirst ? *first : Ground();
  auto& groundProbe = ground.AddComponent<ContactProbe>();
  auto& ballProbe = ball.AddComponent<ContactProbe>();

  RunSeconds(1.0);

  ASSERT_FALSE(ballProbe.enters.empty());
  const Collision& seenByBall = ballProbe.enters.front();
  EXPECT_EQ(seenByBall.gameObject, &ground);
  EXPECT_EQ(seenByBall.collider, ground.GetComponent<BoxCollider>());
  EXPECT_EQ(seenByBall.rigidbody, nullptr);
  EXPECT_EQ(seenByBall.transform, &ground.transform());
  ASSERT_FALSE(seenByBall.contacts.empty());
  const ContactPoint& p = seenByBall.contacts.front();
  EXPECT_NEAR(p.point.x, 1, 0.02f);
  EXPECT_NEAR(p.point.y, 0, 0.02f);
  EXPECT_NEAR(p.point.z, 2, 0.02f);
  EXPECT_NEAR(p.normal.y, 1, 1e-3f) << "the normal points from the ground toward the ball";
  EXPECT_EQ(p.thisCollider, ball.GetComponent<SphereCollider>());
  EXPECT_EQ(p.otherCollider, ground.GetComponent<BoxCollider>());
  // The ball fell about 0.5 m: it met the ground at about 3 m/s.
  EXPECT_NEAR(seenByBall.relativeVelocity.y, 3.0f, 0.3f);
  // The impulse is the one acting on the receiving object, so it pushes the ball up and, further
  // below, the ground down.
  EXPECT_GT(seenByBall.impulse.y, 0);

  ASSERT_FALSE(groundProbe.enters.empty());
  const Collision& seenByGround = groundProbe.enters.front();
  EXPECT_EQ(seenByGround.gameObject, &ball);
  EXPECT_EQ(seenByGround.rigidbody, &Body(ball));
  ASSERT_FALSE(seenByGround.contacts.empty());
  EXPECT_NEAR(seenByGround.contacts.front().normal.y, -1, 1e-3f);
  EXPECT_LT(seenByGround.impulse.y, 0);

  // Lifting the ball away ends the contact on both sides.
  ball.transform().SetPosition({1, 3, 2});
  // A teleport keeps the velocity, so it's cleared explicitly. Two frames are then enough to
  // report the exit, and far too short for a fall from y = 3 back to the ground.
  Body(ball).SetVelocity({0, 0, 0});
  RunFrames(2);
  // The log folds to three entries only if the contact held without a break while the ball lay
  // there; a small hop would add another exit and enter.
  EXPECT_THAT(ballProbe.Folded(),
              ElementsAre("CollisionEnter:Ground", "CollisionStay:Ground", "CollisionExit:Ground"));
  EXPECT_THAT(groundProbe.Folded(),
              ElementsAre("CollisionEnter:Ball", "CollisionStay:Ball", "CollisionExit:Ball"));
}

// Bool() supplies false and true, and the lambda turns them into readable test names.
INSTANTIATE_TEST_SUITE_P(CreationOrder, BallOnGround, ::testing::Bool(), [](const auto& info) {
  return std::string(info.param ? "GroundFirst" : "BallFirst");
});

TEST_F(PhysicsTest, BallThroughTriggerGetsEnterStayExitOnBothSidesAndKeepsGoing) {
  physics().SetGravity({0, 0, 0});
  GameObject& zone = StaticBox("Zone", {0, 0, 0}, {1, 1, 1});
  zone.GetComponent<BoxCollider>()->SetIsTrigger(true);
  auto& zoneProbe = zone.AddComponent<ContactProbe>();
  GameObject& ball = DynamicSphere("Ball", {0, 0, -2}, 0.11f);
  auto& ballProbe = ball.AddComponent<ContactProbe>();
  Body(ball).SetVelocity({0, 0, 5});

  // The ball travels from z = -2 to about 3, so it enters and also leaves the zone, which spans
  // -0.5 to 0.5.
  RunSeconds(1.0);

  EXPECT_THAT(ballProbe.Folded(), ElementsAre("TriggerEnter:Zone", "TriggerStay:Zone", "TriggerExit:Zone"));
  EXPECT_THAT(zoneProbe.Folded(), ElementsAre("TriggerEnter:Ball", "TriggerStay:Ball", "TriggerExit:Ball"));
  // About (1 + 0.22) m of overlap at 5 m/s: some 30 steps of stay.
  EXPECT_NEAR(ballProbe.Count("TriggerStay:Zone"), 30, 3);
  EXPECT_FLOAT_EQ(Body(ball).velocity().z, 5) << "a trigger has no contact response";
}

// The sensor sits on a child without a Rigidbody of its own, and the probe is on the carrier, so
// the trigger's events must reach the body's object. The carrier's box lies inside the sensor the
// whole time, yet the log may hold no entry for it.
TEST_F(PhysicsTest, TriggerCarriedByKinematicBodySensesStaticCollidersButNotItsOwnBody) {
  StaticBox("Crate", {3, 0, 0}, {1, 1, 1});
  GameObject& carrier = world.CreateGameObject("Carrier");
  carrier.AddComponent<BoxCollider>().SetSize({0.2f, 0.2f, 0.2f});
  Rigidbody& rb = carrier.AddComponent<Rigidbody>();
  rb.SetIsKinematic(true);
  GameObject& sensor = world.CreateGameObject("Sensor", &carrier.transform());
  SphereCollider& sphere = sensor.AddComponent<SphereCollider>();
  sphere.SetRadius(0.5f);
  sphere.SetIsTrigger(true);
  auto& probe = carrier.AddComponent<ContactProbe>();

  // Slide the carrier along x through the crate and beyond, 0.05 m per fixed step.
  for (int i = 1; i <= 120; ++i) {
    // The crate spans x = 2.5 to 3.5 and the sensor reaches 0.5 m, so the overlap runs from about
    // x = 2 (step 40) to x = 4 (step 80). Step 120 ends at 6, well clear.
    rb.MovePosition({0.05f * i, 0, 0});
    RunFixedStep();
  }

  EXPECT_NEAR(carrier.transform().position().x, 6, 1e-4f);
  EXPECT_NEAR(sensor.transform().position().x, 6, 1e-4f) << "the trigger travels with its body";
  EXPECT_THAT(probe.Folded(), ElementsAre("TriggerEnter:Crate", "TriggerStay:Crate", "TriggerExit:Crate"));
}

TEST_F(PhysicsTest, DisablingATriggerDropsItsPairsWithoutExitAndReenablingEntersAgain) {
  physics().SetGravity({0, 0, 0});
  GameObject& zone = StaticBox("Zone", {0, 0, 0}, {2, 2, 2});
  BoxCollider& box = *zone.GetComponent<BoxCollider>();
  box.SetIsTrigger(true);
  // Without gravity or velocity the ball stays inside the zone, so only switching the collider can
  // begin or end the overlap.
  GameObject& ball = DynamicSphere("Ball", {0, 0, 0}, 0.11f);
  auto& probe = ball.AddComponent<ContactProbe>();

  RunFrames(3);
  box.SetEnabled(false);
  RunFrames(3);
  box.SetEnabled(true);
  RunFrames(3);

  // The second enter directly follows a stay: disabling the trigger forgets the pair silently, and
  // enabling it makes the overlap count as new.
  EXPECT_THAT(probe.Folded(),
              ElementsAre("TriggerEnter:Zone", "TriggerStay:Zone", "TriggerEnter:Zone", "TriggerStay:Zone"));
}

TEST_F(PhysicsTest, CallbacksMayDestroyOrDeactivateWhatTheyTouch) {
  GameObject& ground = Ground();
  auto& groundProbe = ground.AddComponent<ContactProbe>();
  GameObject& doomed = DynamicSphere("Doomed", {-1, 0.3f, 0}, 0.11f);
  auto& doomedProbe = doomed.AddComponent<ContactProbe>();
  GameObject& hidden = DynamicSphere("Hidden", {1, 0.3f, 0}, 0.11f);
  auto& hiddenProbe = hidden.AddComponent<ContactProbe>();
  GameObject& benched = DynamicSphere("Benched", {0, 0.3f, -3}, 0.11f);
  auto& benchedProbe = benched.AddComponent<ContactProbe>();
  GameObject& survivor = DynamicSphere("Survivor", {0, 0.3f, 3}, 0.11f);
  // The ground's callback removes each ball in a different way while the contacts are still being
  // delivered. The balls' own callbacks would come afterwards and must be dropped, which the
  // failing handlers below verify.
  groundProbe.onCollisionEnter = [&](const Collision& c) {
    if (c.gameObject == &doomed) world.DestroyImmediate(&doomed);
    if (c.gameObject == &hidden) hidden.SetActive(false);
    // In a Collision the collider is the other side's, here that of the benched ball. Only the
    // shape goes; the object and its Rigidbody stay active.
    if (c.gameObject == &benched) c.collider->SetEnabled(false);
  };
  // Nothing of these two may be called after the ground's callback dealt with them.
  doomedProbe.onCollisionEnter = [&](const Collision&) { ADD_FAILURE() << "called after destruction"; };
  hiddenProbe.onCollisionEnter = [&](const Collision&) { ADD_FAILURE() << "called after deactivation"; };
  benchedProbe.onCollisionEnter = [&](const Collision&) {
    ADD_FAILURE() << "called after its collider left";
  };

  RunSeconds(1.0);

  // Only the ground's log is read for the doomed ball, since doomedProbe refers to a component
  // that was destroyed with its object. The hidden one is merely inactive, so its probe can still
  // be read.
  EXPECT_EQ(groundProbe.Count("CollisionEnter:Doomed"), 1);
  EXPECT_EQ(groundProbe.Count("CollisionEnter:Hidden"), 1);
  EXPECT_EQ(groundProbe.Count("CollisionEnter:Benched"), 1);
  EXPECT_EQ(groundProbe.Count("CollisionEnter:Survivor"), 1);
  EXPECT_EQ(groundProbe.Count("CollisionExit:Hidden"), 0);
  EXPECT_EQ(hiddenProbe.calls.size(), 0u);
  // The two are the benched ball and the survivor. Destroyed and deactivated objects have no body,
  // and the static ground isn't counted.
  EXPECT_EQ(physics().bodyCount(), 2u) << "the benched ball keeps its body";
  EXPECT_LT(benched.transform().position().y, 0) << "without its collider it falls through the ground";
  EXPECT_NEAR(survivor.transform().position().y, 0.11f, 0.01f);
}

TEST_F(PhysicsTest, IgnoredPairsPassThroughEachOtherUntilRestored) {
  GameObject& ground = Ground();
  GameObject& ball = DynamicSphere("Ball", {0, 0.5f, 0}, 0.11f);
  Collider* a = ground.GetComponent<Collider>();
  Collider* b = ball.GetComponent<Collider>();
  Physics::IgnoreCollision(a, b);
  EXPECT_TRUE(Physics::GetIgnoreCollision(a, b));

  RunSeconds(0.5);
  EXPECT_LT(ball.transform().position().y, -0.2f) << "the ball fell into the ground";

  Physics::IgnoreCollision(a, b, false);
  // The ball is lifted out before the next step runs, so the restored pair starts apart rather
  // than deeply overlapping. Clearing the velocity removes the speed gained in the first fall.
  ball.transform().SetPosition({0, 0.5f, 0});
  Body(ball).SetVelocity({0, 0, 0});
  RunSeconds(1.0);
  EXPECT_NEAR(ball.transform().position().y, 0.11f, 0.01f);
}

// One material setup with the range its first rebound must reach. The peaks are heights of the
// ball's underside above the ground, in metres. The combine mode is set on the ball alone, while
// the ground contributes only its bounciness.
struct BounceCase {
  const char* name;
  float bounciness;
  PhysicMaterialCombine combine;
  float groundBounciness;
  float minPeak, maxPeak;
};

class Bounce : public PhysicsTest, public ::testing::WithParamInterface<BounceCase> {};

TEST_P(Bounce, PeakAfterTheFirstBounceFollowsTheCombinedBounciness) {
  const BounceCase& c = GetParam();
  GameObject& ground = Ground();
  PhysicMaterial groundMaterial;
  groundMaterial.bounciness = c.groundBounciness;
  ground.GetComponent<Collider>()->SetMaterial(groundMaterial);
  // The centre starts one radius above 1 m, so the free drop is exactly 1 m.
  GameObject& ball = DynamicSphere("Ball", {0, 1.11f, 0}, 0.11f);
  PhysicMaterial ballMaterial;
  ballMaterial.bounciness = c.bounciness;
  ballMaterial.bounceCombine = c.combine;
  ball.GetComponent<Collider>()->SetMaterial(ballMaterial);

  // A 1 m drop takes about 0.45 s. Starting to measure earlier would record the falling ball's own
  // height as the peak.
  RunSeconds(0.47);  // just past the first contact
  float peak = 0;
  // Sixty frames are one second, and a rebound at 0.8 tops out after about 0.36 s. Later bounces
  // are lower and don't change the maximum. For the average of 0.8 and 0 the peak is near 0.4 *
  // 0.4 = 0.16 m.
  for (int i = 0; i < 60; ++i) {
    RunFrames(1);
    peak = std::max(peak, ball.transform().position().y - 0.11f);
  }
  EXPECT_GE(peak, c.minPeak);
  EXPECT_LE(peak, c.maxPeak);
}

// Dropped from 1 m, the ball climbs back to about bounciness^2 m.
INSTANTIATE_TEST_SUITE_P(
    Materials, Bounce,
    ::testing::Values(BounceCase{"Dead", 0, PhysicMaterialCombine::Average, 0, 0, 0.02f},
                      BounceCase{"AverageOfBoth", 0.8f, PhysicMaterialCombine::Average, 0.8f, 0.55f, 0.75f},
                      BounceCase{"AverageWithDeadGround", 0.8f, PhysicMaterialCombine::Average, 0, 0.1f,
                                 0.22f},
                      BounceCase{"MaximumWins", 0.8f, PhysicMaterialCombine::Maximum, 0, 0.55f, 0.75f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, FrictionSlowsASlidingBoxAndZeroFrictionLetsItSlide) {
  GameObject& ground = Ground();
  PhysicMaterial slippery;
  slippery.dynamicFriction = 0;
  // Minimum lets the box's zero win over the ground's friction; an average would still slow it.
  slippery.frictionCombine = PhysicMaterialCombine::Minimum;
  GameObject& rough = DynamicBox("Rough", {-2, 0.25f, -10}, {0.5f, 0.5f, 0.5f});
  GameObject& smooth = DynamicBox("Smooth", {2, 0.25f, -10}, {0.5f, 0.5f, 0.5f});
  smooth.GetComponent<Collider>()->SetMaterial(slippery);
  (void)ground;
  // Both boxes get a few frames to settle on the ground before they are pushed.
  RunFrames(5);
  Body(rough).SetVelocity({0, 0, 4});
  Body(smooth).SetVelocity({0, 0, 4});

  RunSeconds(1.5);

  // Friction 0.6 stops a box from 4 m/s in 4 / (0.6 * 9.81) = 0.68 s.
  EXPECT_NEAR(Body(rough).velocity().z, 0, 0.05f);
  EXPECT_NEAR(Body(smooth).velocity().z, 4, 0.05f);
}

}  // namespace
}  // namespace engine::test
