/*
 * Guards the simulation against hidden sources of variation by running one busy scene repeatedly
 * and comparing a hash of its poses. RunPile builds its own world on each call, so the runs share
 * no state, and feeds the poses through Mix in a fixed order. Equal inputs must give equal hashes,
 * and a tiny change must give another one, which shows that the hash really reacts.
 */
#include <cstring>

#include "PhysicsFixture.h"

namespace engine::test {
namespace {

// Works on the float's raw bits, so even a difference in the last place counts. Xor followed by
// multiplication makes the result depend on the order of the values; the unsigned product simply
// wraps on overflow.
void Mix(std::uint64_t& hash, float value) {
  std::uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  hash = (hash ^ bits) * 1099511628211ull;
}

// A pile of boxes and balls dropped on the ground, a fast ball shot into it; hashes every body's pose
// bit for bit after every frame. `nudge` moves one box by that much at the start.
std::uint64_t RunPile(float nudge) {
  World world;
  std::vector<Transform*> bodies;
  {
    World::BuildScope scope(world);
    GameObject& ground = world.CreateGameObject("Ground");
    ground.transform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<BoxCollider>().SetSize({30, 1, 30});
    // Ten bodies per layer in two rows of five, with layers at y = 0.3, 0.8 and 1.3. Body 7 takes
    // the nudge: it sits in the bottom layer at x = -0.1, z = 0.45.
    for (int i = 0; i < 30; ++i) {
      GameObject& go = world.CreateGameObject("Body" + std::to_string(i));
      const float x = static_cast<float>(i % 5) * 0.45f - 1.0f + (i == 7 ? nudge : 0.0f);
      const float z = static_cast<float>((i / 5) % 2) * 0.45f;
      go.transform().SetPosition({x, 0.3f + static_cast<float>(i / 10) * 0.5f, z});
      go.transform().SetEulerAngles({static_cast<float>(i) * 7.0f, static_cast<float>(i) * 13.0f, 0});
      if (i % 3 == 0) {
        go.AddComponent<SphereCollider>().SetRadius(0.2f);
      } else {
        go.AddComponent<BoxCollider>().SetSize({0.35f, 0.35f, 0.35f});
      }
      go.AddComponent<Rigidbody>().SetMass(1 + static_cast<float>(i % 4));
      bodies.push_back(&go.transform());
    }
    GameObject& ball = world.CreateGameObject("Ball");
    ball.transform().SetPosition({0, 0.5f, -8});
    ball.AddComponent<SphereCollider>().SetRadius(0.11f);
    Rigidbody& rb = ball.AddComponent<Rigidbody>();
    rb.SetMass(0.43f);
    rb.SetCollisionDetectionMode(CollisionDetectionMode::Continuous);
    rb.SetVelocity({0.3f, 2, 30});
    bodies.push_back(&ball.transform());
  }
  std::uint64_t hash = 1469598103934665603ull;
  for (int frame = 0; frame < 180; ++frame) {
    world.Step(1.0 / 60.0);
    for (const Transform* t : bodies) {
      const Vector3 p = t->position();
      const Quaternion q = t->rotation();
      for (float v : {p.x, p.y, p.z, q.x, q.y, q.z, q.w}) Mix(hash, v);
    }
  }
  return hash;
}

TEST(PhysicsDeterminism, IdenticalRunsGiveBitIdenticalPoses) {
  const std::uint64_t first = RunPile(0);
  EXPECT_EQ(RunPile(0), first);
  EXPECT_NE(RunPile(1e-4f), first) << "the hash must notice a tenth of a millimetre";
}

}  // namespace
}  // namespace engine::test
