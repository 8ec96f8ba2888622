/*
 * Checks how forces, torques and explosions change a body's velocity. The Forces fixture removes
 * gravity and angular drag, so whatever speed a ball has comes from the call under test. Tests
 * apply a force, run one fixed step to let it take effect, and compare the velocity with a value
 * derived from the ball's mass of 2 and inertia of 0.2.
 */
#include "PhysicsFixture.h"

namespace engine::test {
namespace {

constexpr float kDt = 0.008f;

class Forces : public PhysicsTest {
 protected:
  void SetUp() override { physics().SetGravity({0, 0, 0}); }

  // A 0.5 m ball of mass 2 at `position`, with no damping.
  Rigidbody& Ball(Vector3 position, const std::string& name = "Ball") {
    Rigidbody& rb = Body(DynamicSphere(name, position, 0.5f, 2));
    rb.SetAngularDrag(0);
    return rb;
  }
};

struct ModeCase {
  const char* name;
  ForceMode mode;
  float linearGain;   // velocity gained per unit of force after one step, mass 2
  float angularGain;  // spin gained per unit of torque; the ball's inertia is 0.4 * 2 * 0.25 = 0.2
};

class ForceModes : public Forces, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ForceModes, OneStepChangesVelocityAsTheModeSays) {
  const ModeCase& c = GetParam();
  Rigidbody& rb = Ball({0, 5, 0});
  RunFixedStep();
  rb.AddForce({4, 0, 0}, c.mode);
  rb.AddTorque({0, 0.5f, 0}, c.mode);
  RunFixedStep();
  // For Force, 4 N over 0.008 s on mass 2 gives 0.016 m/s, and a torque of 0.5 gives 0.5 * 0.008 /
  // 0.2 = 0.02 rad/s.
  EXPECT_NEAR(rb.velocity().x, 4 * c.linearGain, 1e-4f);
  EXPECT_NEAR(rb.angularVelocity().y, 0.5f * c.angularGain, 1e-4f);
  // Continuous forces last one step only.
  RunFixedStep();
  // Had the force persisted, Force and Acceleration would show twice the gain here.
  EXPECT_NEAR(rb.velocity().x, 4 * c.linearGain, 1e-4f);
}

// Force divides by mass or inertia and multiplies by the step time. Acceleration leaves out the
// mass, Impulse the time, and VelocityChange both.
INSTANTIATE_TEST_SUITE_P(Modes, ForceModes,
                         ::testing::Values(ModeCase{"Force", ForceMode::Force, kDt / 2, kDt / 0.2f},
                                           ModeCase{"Acceleration", ForceMode::Acceleration, kDt, kDt},
                                           ModeCase{"Impulse", ForceMode::Impulse, 0.5f, 1 / 0.2f},
                                           ModeCase{"VelocityChange", ForceMode::VelocityChange, 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Forces, ForceAtAnOffsetPointAlsoSpinsTheBody) {
  Rigidbody& rb = Ball({0, 5, 0});
  RunFixedStep();
  // 1 N s along x, 0.5 m above the centre: spin about -z of 0.5 / 0.2 = 2.5 rad/s.
  rb.AddForceAtPosition({1, 0, 0}, {0, 5.5f, 0}, ForceMode::Impulse);
  RunFixedStep();
  EXPECT_NEAR(rb.velocity().x, 0.5f, 1e-4f);
  EXPECT_NEAR(rb.angularVelocity().z, -2.5f, 1e-3f);
}

TEST_F(Forces, ExplosionPushesAwayWithLinearFallOffAndNothingBeyondTheRadius) {
  const Vector3 centre{0, 1, 0};
  const float distances[] = {1, 2, 3, 3.99f, 4, 6};
  // Each ball on its own bearing so none touches another.
  auto bearing = [](size_t i) {
    // Neighbouring bearings are 60 degrees apart, so even the two nearest balls, at 1 and 2 m,
    // have 1.7 m between centres, more than their diameter of 1 m.
    return QuatAngleAxis(60.0f * static_cast<float>(i), Vec3::up) * Vec3::right;
  };
  std::vector<Rigidbody*> bodies;
  for (size_t i = 0; i < std::size(distances); ++i)
    bodies.push_back(&Ball(centre + bearing(i) * distances[i]));
  RunFixedStep();
  for (Rigidbody* rb : bodies) rb->AddExplosionForce(100, centre, 4);
  RunFixedStep();
  for (size_t i = 0; i < bodies.size(); ++i) {
    const float d = distances[i];
    // At 2 m half the force is left: 100 * 0.5 * 0.008 / 2 = 0.2 m/s. The distance counts to the
    // ball's centre, so the ball at 4 m gets nothing although its surface reaches in to 3.5 m.
    const float expected = d < 4 ? 100 * (1 - d / 4) * kDt / 2 : 0;
    SCOPED_TRACE("distance " + std::to_string(d));
    const Vector3 v = bodies[i]->velocity();
    EXPECT_NEAR(glm::dot(v, bearing(i)), expected, 1e-5f);
    EXPECT_NEAR(glm::length(v - bearing(i) * glm::dot(v, bearing(i))), 0, 1e-6f) << "straight away, no lift";
  }
}

TEST_F(Forces, UpwardsModifierLiftsAndKinematicBodiesIgnoreForces) {
  Rigidbody& lifted = Ball({2, 0, 0}, "Lifted");
  Rigidbody& pinned = Ball({-2, 0, 0}, "Pinned");
  pinned.SetIsKinematic(true);
  RunFixedStep();
  // The modifier of 2 lowers the centre to (0, -2, 0), so the push towards (2, 0, 0) runs along
  // (2, 2, 0), equal in x and y.
  lifted.AddExplosionForce(100, {0, 0, 0}, 10, 2);
  pinned.AddExplosionForce(100, {0, 0, 0}, 10, 2);
  pinned.AddForce({5, 0, 0}, ForceMode::VelocityChange);
  RunFixedStep();
  EXPECT_GT(lifted.velocity().x, 0);
  EXPECT_NEAR(lifted.velocity().y, lifted.velocity().x, 1e-4f)
      << "centre lowered by 2 m at 2 m away: 45 degrees";
  EXPECT_EQ(pinned.velocity(), Vector3(0, 0, 0));
}

}  // namespace
}  // namespace engine::test
