#include "PhysicsFixture.h"

namespace engine::test {
namespace {

// The ball of the game: 0.11 m radius at 30 m/s moves 0.24 m per 0.008 s step, twice a post's width.
struct PostCase {
  const char* name;
  bool capsule;
  float phase;  // where in a step the ball starts, as a share of one step's travel
};

class BallAgainstPost : public PhysicsTest, public ::testing::WithParamInterface<PostCase> {};

TEST_P(BallAgainstPost, ContinuousBallNeverPassesAThinPost) {
  const PostCase& c = GetParam();
  physics().SetGravity({0, 0, 0});
  GameObject& post = world.CreateGameObject("Post");
  post.transform().SetPosition({0, 1, 0});
  if (c.capsule) {
    CapsuleCollider& capsule = post.AddComponent<CapsuleCollider>();
    capsule.SetRadius(0.06f);
    capsule.SetHeight(2.44f);
  } else {
    post.AddComponent<BoxCollider>().SetSize({0.12f, 2.44f, 0.12f});
  }
  auto& probe = post.AddComponent<ContactProbe>();
  GameObject& ball = DynamicSphere("Ball", {0, 1, -3.0f - c.phase * 0.24f}, 0.11f, 0.43f);
  Rigidbody& rb = Body(ball);
  rb.SetCollisionDetectionMode(CollisionDetectionMode::Continuous);
  rb.SetVelocity({0, 0, 30});

  RunSeconds(0.5);

  EXPECT_LT(ball.transform().position().z, -0.06f) << "the ball went through the post";
  EXPECT_LE(rb.velocity().z, 0.5f) << "the post did not stop the ball";
  EXPECT_EQ(probe.Count("CollisionEnter:Ball"), 1);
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
