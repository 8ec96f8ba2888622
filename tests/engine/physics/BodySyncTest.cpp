/*
 * Checks that poses agree between transforms and the Bullet bodies behind them, in both
 * directions. A simulated body writes its pose back to its transform after a step, and a transform
 * set by game code moves the body or static collider instead. The tests also cover how colliders
 * are grouped into bodies, when bodies sleep and wake, and what kinematic, trigger and constraint
 * settings do. Most scenes are built first, run for some time through the PhysicsTest helpers, and
 * then compared with values worked out by hand.
 */
#include "PhysicsFixture.h"
#include "engine/physics/Physics.h"

namespace engine::test {
namespace {

constexpr float kDt = 0.008f;
constexpr float kG = 9.81f;

TEST_F(PhysicsTest, FallingAndSpinningBodyPoseIsWrittenBackEachStep) {
  GameObject& ball = DynamicSphere("Ball", {0, 50, 0}, 0.2f);
  Rigidbody& rb = Body(ball);
  // Drag would slow the spin, and the final angle is computed for a constant 2 rad/s.
  rb.SetAngularDrag(0);
  rb.SetAngularVelocity({0, 2, 0});
  const int steps = 50;
  for (int i = 0; i < steps; ++i) RunFixedStep();
  // Bullet integrates velocity first, then position: y = y0 - g dt^2 n (n + 1) / 2.
  EXPECT_NEAR(ball.transform().position().y, 50 - kG * kDt * kDt * steps * (steps + 1) / 2, 1e-3f);
  // Fifty steps make 0.4 s: the ball drops about 0.80 m to y = 49.2, reaches 3.924 m/s downward
  // and turns 0.8 rad, or about 45.8 degrees.
  EXPECT_NEAR(rb.velocity().y, -kG * kDt * steps, 1e-3f);
  EXPECT_NEAR(ball.transform().eulerAngles().y, 2 * kDt * steps * Mathf::Rad2Deg, 0.01f);
  EXPECT_EQ(rb.position(), ball.transform().position());
}

TEST_F(PhysicsTest, BodyUnderATurnedParentFallsInWorldSpace) {
  GameObject& parent = world.CreateGameObject("Pivot");
  parent.transform().SetPosition({10, 0, 0});
  parent.transform().SetEulerAngles({0, 0, 90});  // the parent's local x points up the world y axis
  GameObject& ball = world.CreateGameObject("Ball", &parent.transform());
  ball.transform().SetPosition({10, 20, 0});
  ball.AddComponent<SphereCollider>().SetRadius(0.1f);
  ball.AddComponent<Rigidbody>();

  RunSeconds(0.5);

  const Vector3 p = ball.transform().position();
  EXPECT_NEAR(p.x, 10, 1e-4f);
  EXPECT_NEAR(p.z, 0, 1e-4f);
  // Half a second of free fall covers about 1.2 m, so the ball ends near 18.8.
  EXPECT_LT(p.y, 19);
  EXPECT_EQ(ball.transform().parent(), &parent.transform());
  EXPECT_NEAR(ball.transform().localPosition().x, p.y, 1e-4f) << "stored in the parent's frame";
}

TEST_F(PhysicsTest, TransformMovedByGameCodeTeleportsTheBodyKeepingItsVelocity) {
  physics().SetGravity({0, 0, 0});
  GameObject& ball = DynamicSphere("Ball", {0, 0, 0}, 0.1f);
  Body(ball).SetVelocity({1, 0, 0});
  RunFrames(3);
  // The teleport also puts x back to 0, so whatever was travelled in the first three frames
  // doesn't count towards the 1 m expected below.
  ball.transform().SetPosition({0, 0, -20});
  RunSeconds(1.0);
  EXPECT_NEAR(ball.transform().position().z, -20, 1e-4f);
  EXPECT_NEAR(ball.transform().position().x, 1.0f, 0.02f);
  EXPECT_NEAR(Body(ball).velocity().x, 1, 1e-4f);
}

// Moves a kinematic body along x at 2 m/s with MovePosition from FixedUpdate.
class Slider : public Component {
 public:
  // Counts the fixed updates that really ran, so the test can work out the distance without
  // assuming how many fixed steps fit into its frames.
  int steps = 0;
  void FixedUpdate() override {
    Rigidbody* rb = GetComponent<Rigidbody>();
    // Each target lies 0.016 m ahead of the current position, and covering that in 0.008 s gives
    // the 2 m/s. The object must carry a Rigidbody, as the pointer is used unchecked.
    rb->MovePosition(rb->position() + Vector3(2 * kDt, 0, 0));
    ++steps;
  }
};

TEST_F(PhysicsTest, KinematicMovePositionTravelsAndPushesWhatItMeets) {
  Ground();
  GameObject& paddle = world.CreateGameObject("Paddle");
  paddle.transform().SetPosition({-2, 0.5f, 0});
  paddle.AddComponent<BoxCollider>().SetSize({0.2f, 1, 2});
  Rigidbody& rb = paddle.AddComponent<Rigidbody>();
  rb.SetIsKinematic(true);
  Slider& slider = paddle.AddComponent<Slider>();
  GameObject& ball = DynamicSphere("Ball", {0, 0.2f, 0}, 0.2f);

  RunSeconds(0.5);
  EXPECT_NEAR(paddle.transform().position().x, -2 + 2 * kDt * static_cast<float>(slider.steps), 1e-4f);
  EXPECT_NEAR(rb.velocity().x, 2, 1e-3f) << "Bullet derives the velocity of the move";
  EXPECT_NEAR(paddle.transform().position().y, 0.5f, 1e-5f) << "kinematic bodies ignore gravity";
  // After half a second the paddle has moved about 1 m, to x = -1. Its front face is near -0.9 and
  // the ball's edge at -0.2, so the ball must not have moved at all.
  EXPECT_EQ(ball.transform().position().x, 0);

  RunSeconds(1.0);
  // In contact the centres are 0.1 + 0.2 = 0.3 m apart, half the paddle's thickness plus the
  // ball's radius; 0.25 leaves some slack.
  EXPECT_GT(ball.transform().position().x, paddle.transform().position().x + 0.25f) << "pushed ahead";
  EXPECT_GT(Body(ball).velocity().x, 1.5f);

  // With the slider off no new MovePosition is requested, so the next step carries only the
  // rotation.
  paddle.GetComponent<Slider>()->SetEnabled(false);
  rb.MoveRotation(QuatAngleAxis(30, Vec3::up));
  RunFixedStep();
  EXPECT_NEAR(paddle.transform().eulerAngles().y, 30, 1e-3f);
}

TEST_F(PhysicsTest, MovePositionPlacesADynamicBodyAtTheNextStep) {
  physics().SetGravity({0, 0, 0});
  GameObject& ball = DynamicSphere("Ball", {0, 0, 0}, 0.1f);
  Rigidbody& rb = Body(ball);
  rb.SetVelocity({0, 0, 1});
  rb.MovePosition({5, 0, 0});
  EXPECT_EQ(ball.transform().position(), Vector3(0, 0, 0)) << "not before the step";
  RunFixedStep();
  EXPECT_NEAR(ball.transform().position().x, 5, 1e-5f);
  // The velocity is still integrated on top of the requested position: 1 m/s for one step adds
  // 0.008 m along z.
  EXPECT_NEAR(ball.transform().position().z, kDt, 1e-5f);
  EXPECT_NEAR(rb.velocity().z, 1, 1e-6f);
}

TEST_F(PhysicsTest, MovedStaticColliderWakesTheBodyRestingOnIt) {
  GameObject& shelf = StaticBox("Shelf", {0, 1, 0}, {2, 0.2f, 2});
  GameObject& box = DynamicBox("Box", {0, 1.35f, 0}, {0.5f, 0.5f, 0.5f});
  // The box starts in contact, its underside and the shelf's top both at y = 1.1, and needs time
  // at rest before it falls asleep.
  RunSeconds(3.5);
  ASSERT_TRUE(Body(box).IsSleeping());
  // A sleeping body isn't simulated, so without a wake-up the box would hang at about 1.35. Once
  // awake it falls about 1.2 m in half a second, well below the 0.5 checked here.
  shelf.transform().SetPosition({0, -5, 0});
  RunSeconds(0.5);
  EXPECT_LT(box.transform().position().y, 0.5f);
}

TEST_F(PhysicsTest, ChildCollidersFormOneCompoundBody) {
  Ground();
  GameObject& root = world.CreateGameObject("Barbell");
  root.transform().SetPosition({0, 1, 0});
  Rigidbody& rb = root.AddComponent<Rigidbody>();
  auto& rootProbe = root.AddComponent<ContactProbe>();
  GameObject* weights[2];
  // The colliders sit on child objects while the only Rigidbody is on the root, so both spheres
  // have to find their body through the parent.
  for (int side = 0; side < 2; ++side) {
    GameObject& w = world.CreateGameObject(side == 0 ? "Left" : "Right", &root.transform());
    w.transform().SetLocalPosition({side == 0 ? -1.0f : 1.0f, 0, 0});
    w.AddComponent<SphereCollider>().SetRadius(0.25f);
    weights[side] = &w;
  }
  auto& leftProbe = weights[0]->AddComponent<ContactProbe>();

  RunSeconds(1.5);

  EXPECT_EQ(physics().bodyCount(), 1u);
  EXPECT_EQ(weights[0]->GetComponent<Collider>()->attachedRigidbody(), &rb);
  EXPECT_NEAR(root.transform().position().y, 0.25f, 0.01f) << "resting on both weights";
  EXPECT_NEAR(weights[1]->transform().position().x - weights[0]->transform().position().x, 2, 1e-4f);
  EXPECT_EQ(rootProbe.Count("CollisionEnter:Ground"), 2) << "one pair per weight, heard by the body's object";
  // The probe on a weight hears only the contact of its own collider, whereas the one on the root
  // hears both.
  EXPECT_EQ(leftProbe.Count("CollisionEnter:Ground"), 1);
}

TEST_F(PhysicsTest, RemovingTheRigidbodyLeavesItsCollidersStatic) {
  GameObject& ball = DynamicSphere("Ball", {0, 5, 0}, 0.2f);
  RunSeconds(0.2);
  const float y = ball.transform().position().y;
  world.DestroyImmediate(ball.GetComponent<Rigidbody>());
  RunSeconds(0.5);
  // Exact equality is intended: once the collider is static, no step may write the transform, not
  // even by a rounding error.
  EXPECT_EQ(ball.transform().position().y, y);
  EXPECT_EQ(ball.GetComponent<Collider>()->attachedRigidbody(), nullptr);
  RaycastHit hit;
  // The ray shows that the collider is still in the physics world after its body has gone.
  EXPECT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.collider, ball.GetComponent<Collider>());
}

// The game freezes a group of boxes as kinematic triggers and releases them as solid bodies.
TEST_F(PhysicsTest, FrozenTriggerBoxLetsTheBallThroughAndReleasedItStopsIt) {
  physics().SetGravity({0, 0, 0});
  GameObject& crate = DynamicBox("Crate", {0, 0, 0}, {1, 1, 1}, 20);
  Rigidbody& crateBody = Body(crate);
  BoxCollider& crateBox = *crate.GetComponent<BoxCollider>();
  crateBody.SetIsKinematic(true);
  crateBox.SetIsTrigger(true);
  GameObject& ball = DynamicSphere("Ball", {0, 0, -2}, 0.11f);
  Body(ball).SetVelocity({0, 0, 5});
  // At 5 m/s the unhindered ball gets from z = -2 to about 3.
  RunSeconds(1.0);
  EXPECT_GT(ball.transform().position().z, 2) << "passed through the frozen crate";
  EXPECT_EQ(crate.transform().position(), Vector3(0, 0, 0));

  crateBody.SetIsKinematic(false);
  crateBox.SetIsTrigger(false);
  // Only the position is reset. The trigger took no speed from the ball, and a teleport keeps
  // velocity, so the second shot again flies at 5 m/s.
  ball.transform().SetPosition({0, 0, -2});
  RunSeconds(1.0);
  // The surfaces touch when the centres are 0.5 + 0.11 = 0.61 m apart, and 0.6 allows a centimetre
  // of overlap.
  EXPECT_LT(ball.transform().position().z, crate.transform().position().z - 0.6f) << "stopped by the crate";
  EXPECT_GT(crateBody.velocity().z, 0.2f) << "which was knocked back";
  // The ball has mass 1 and brings a momentum of 5. If the two end up moving together, each has 5
  // / 21, about 0.24 m/s, which is also why the crate is expected above 0.2.
  EXPECT_NEAR(Body(ball).velocity().z + 20 * crateBody.velocity().z, 5, 0.05f) << "momentum is kept";
}

TEST_F(PhysicsTest, SleepWakeAndFrozenAxes) {
  Ground();
  GameObject& box = DynamicBox("Box", {0, 0.3f, 0}, {0.5f, 0.5f, 0.5f});
  Rigidbody& rb = Body(box);
  RunSeconds(3.0);
  EXPECT_TRUE(rb.IsSleeping()) << "at rest for over two seconds";
  rb.WakeUp();
  EXPECT_FALSE(rb.IsSleeping());
  rb.Sleep();
  EXPECT_TRUE(rb.IsSleeping());

  GameObject& hover = DynamicBox("Hover", {5, 3, 0}, {0.5f, 0.5f, 0.5f});
  Rigidbody& h = Body(hover);
  // The frozen y axis has to hold against both gravity and the upward velocity set next, while x
  // stays free and travels 1 m from 5 to 6.
  h.SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
  h.SetVelocity({1, 1, 0});
  h.AddTorque({0, 5, 0}, ForceMode::VelocityChange);
  RunSeconds(1.0);
  EXPECT_NEAR(hover.transform().position().y, 3, 1e-5f);
  EXPECT_NEAR(hover.transform().position().x, 6, 0.02f);
  EXPECT_NEAR(h.angularVelocity().y, 0, 1e-6f);
}

TEST_F(PhysicsTest, GravityCanBeTurnedOffPerBodyAndChangedForTheWorld) {
  GameObject& floating = DynamicSphere("Floating", {0, 5, 0}, 0.1f);
  Body(floating).SetUseGravity(false);
  GameObject& falling = DynamicSphere("Falling", {3, 5, 0}, 0.1f);
  GameObject& bare = world.CreateGameObject("Bare");  // a rigidbody with no collider still falls
  bare.transform().SetPosition({6, 5, 0});
  bare.AddComponent<Rigidbody>();
  EXPECT_EQ(Physics::gravity(), Vector3(0, -9.81f, 0));
  Physics::SetGravity({0, 9.81f, 0});
  RunSeconds(0.5);
  EXPECT_EQ(floating.transform().position().y, 5);
  EXPECT_GT(falling.transform().position().y, 5.5f) << "falls up";
  // Both fall through the same steps from the same height, so the results must be identical,
  // whatever the shape or the missing collider.
  EXPECT_EQ(bare.transform().position().y, falling.transform().position().y);
}

TEST_F(PhysicsTest, AStaticColliderMovedUnderARigidbodyJoinsItsBody) {
  Ground();
  GameObject& ball = DynamicSphere("Ball", {0, 1, 0}, 0.25f);
  GameObject& weight = StaticBox("Weight", {3, 3, 0}, {0.5f, 0.5f, 0.5f});
  RunSeconds(0.5);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({3, 10, 0}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.rigidbody, nullptr);

  // Reparenting keeps the world pose, so the box stays where it is and becomes a far off-centre
  // part of the ball's body.
  weight.transform().SetParent(&ball.transform());
  RunSeconds(0.1);
  // The ray is aimed from the weight's current position, because the box now moves with the ball's
  // body.
  ASSERT_TRUE(Physics::Raycast(weight.transform().position() + Vector3{0, 5, 0}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.collider, weight.GetComponent<Collider>());
  EXPECT_EQ(hit.rigidbody, &Body(ball)) << "the box is a part of the ball's body now";
  EXPECT_EQ(physics().bodyCount(), 1u);
}

}  // namespace
}  // namespace engine::test
