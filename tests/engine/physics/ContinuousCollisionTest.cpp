#include "PhysicsFixture.h"

namespace engine::test {
namespace {

// The ball of the game: 0.11 m radius at 30 m/s moves 0.24 m per 0.008 s step, twice a post's width.
struct PostCase {
  const char* name;
  bool capsule;
  float phase;  // where in a step the ball starts, as a share of one step's travel
};

class BallAgainstPost : public PhysicsTest, public ::testing::WithParamInterface<PostCase> {
 protected:
  // A 2.44 m post 0.12 m thick standing at the origin, and the ball 3 m in front of it flying at it.
  Rigidbody& Shoot(const PhysicMaterial& material = {}) {
    physics().SetGravity({0, 0, 0});
    GameObject& post = world.CreateGameObject("Post");
    post.transform().SetPosition({0, 1, 0});
    if (GetParam().capsule) {
      CapsuleCollider& capsule = post.AddComponent<CapsuleCollider>();
      capsule.SetRadius(0.06f);
      capsule.SetHeight(2.44f);
    } else {
      post.AddComponent<BoxCollider>().SetSize({0.12f, 2.44f, 0.12f});
    }
    post.GetComponent<Collider>()->SetMaterial(material);
    GameObject& ball = DynamicSphere("Ball", {0, 1, -3.0f - GetParam().phase * 0.24f}, 0.11f, 0.43f);
    ball.GetComponent<Collider>()->SetMaterial(material);
    Rigidbody& rb = Body(ball);
    rb.SetCollisionDetectionMode(CollisionDetectionMode::Continuous);
    rb.SetVelocity({0, 0, 30});
    return rb;
  }
};

TEST_P(BallAgainstPost, ContinuousBallNeverPassesAThinPost) {
  Rigidbody& rb = Shoot();
  auto& probe = world.Find("Post")->AddComponent<ContactProbe>();

  RunSeconds(0.5);

  EXPECT_LT(rb.position().z, -0.06f) << "the ball went through the post";
  EXPECT_LE(rb.velocity().z, 0.5f) << "the post did not stop the ball";
  EXPECT_EQ(probe.Count("CollisionEnter:Ball"), 1);
}

TEST_P(BallAgainstPost, BouncyBallReboundsOffThePostWithItsBounciness) {
  PhysicMaterial bouncy;
  bouncy.bounciness = 0.8f;
  Rigidbody& rb = Shoot(bouncy);

  RunSeconds(0.5);

  EXPECT_NEAR(rb.velocity().z, -0.8f * 30, 1.5f);
  EXPECT_LT(rb.position().z, -3);
}

INSTANTIATE_TEST_SUITE_P(Phases, BallAgainstPost,
                         ::testing::Values(PostCase{"BoxStart", false, 0.0f},
                                           PostCase{"BoxQuarter", false, 0.25f},
                                           PostCase{"BoxHalf", false, 0.5f}, PostCase{"BoxLate", false, 0.8f},
                                           PostCase{"CapsuleStart", true, 0.0f},
                                           PostCase{"CapsuleHalf", true, 0.5f},
                                           PostCase{"CapsuleLate", true, 0.8f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::test
