/*
 * Strikes or detonates the boxes of one group and reads what becomes of them. AddBox builds a box
 * and enters its body in the group's list, Shoot launches a ball at a point, and Seconds runs the
 * physics, without which no contact or timed removal happens. The results are read from the
 * player's totals, from collider and body states, and from the length of the group's list, which
 * shrinks when a spent box goes.
 */
#include <gtest/gtest.h>

#include "core/GuiManager.h"
#include "engine/core/Engine.h"
#include "engine/core/ObjectRef.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "play/BoxContent.h"
#include "play/BoxReward.h"
#include "play/CrystalBox.h"
#include "play/PlayFixture.h"
#include "play/TntBox.h"

namespace freekick {
namespace {

// Boxes floating without gravity in a world of real physics, and a ball to strike them.
class BoxTest : public PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    // A fixed seed makes whatever is drawn from engine::Random the same in each run, so a failure
    // can be repeated.
    engine::Random::InitState(7);
    group = &world.CreateGameObject("Group");
    content = &group->AddComponent<BoxContent>();
  }

  // The Kind component goes on last, when the collider, the body and the entry in the group's list
  // are already in place.
  template <class Kind>
  Kind& AddBox(const std::string& name, engine::Vector3 at) {
    engine::World::BuildScope scope(world);
    engine::GameObject& box = world.CreateGameObject(name, &group->transform());
    box.transform().SetPosition(at);
    box.AddComponent<engine::BoxCollider>().SetSize(engine::Vec3::one * 0.5f);
    auto& body = box.AddComponent<engine::Rigidbody>();
    body.SetUseGravity(false);
    content->boxes.push_back(&body);
    return box.AddComponent<Kind>();
  }
  // A ball flying at `target` from 1.5 m in front of it.
  engine::Rigidbody& Shoot(engine::Vector3 target, const std::string& tag = "Ball") {
    engine::World::BuildScope scope(world);
    engine::GameObject& ball = world.CreateGameObject("Ball");
    ball.SetTag(tag);
    // The gap to a half-metre box is 1.5 - 0.25 - 0.11 = 1.14 m, about 0.06 s at 20 m/s, so the
    // 0.3 s that the tests wait covers the flight and the reaction.
    ball.transform().SetPosition(target + engine::Vector3{0, 0, -1.5f});
    ball.AddComponent<engine::SphereCollider>().SetRadius(0.11f);
    auto& body = ball.AddComponent<engine::Rigidbody>();
    body.SetUseGravity(false);
    body.SetMass(0.43f);
    // At 20 m/s the ball moves a third of a metre per frame, more than its own 0.22 m width, so
    // its path is swept for contacts between frames.
    body.SetCollisionDetectionMode(engine::CollisionDetectionMode::ContinuousDynamic);
    body.SetVelocity({0, 0, 20});
    return body;
  }
  void Seconds(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) world.Step(1.0 / 60);
  }
  // Sums all three currencies, so a difference of two readings gives the payment whichever kind
  // was drawn.
  int Paid() const { return GuiManager::coins() + GuiManager::hardCoins() + GuiManager::lives(); }

  engine::World world;
  engine::GameObject* group = nullptr;
  BoxContent* content = nullptr;
};

TEST_F(BoxTest, ARewardBoxPaysOnceThenVanishesFromItsGroup) {
  GuiManager::SetLives(5);
  std::vector<std::pair<int, ServiceSeams::rewardTypes>> popUps;
  ServiceSeams::ShowReward = [&](int amount, ServiceSeams::rewardTypes type) {
    popUps.emplace_back(amount, type);
  };
  auto& reward = AddBox<BoxReward>("Reward", {0, 1, 0});
  const int before = Paid();
  Shoot({0, 1, 0});
  Seconds(0.3);
  ASSERT_EQ(popUps.size(), 1u);
  // Indexed by the rewardTypes value, so the entries must stay in the order of that enum.
  const int expected[] = {BoxReward::kCoins, BoxReward::kHardCoins, BoxReward::kLives};
  EXPECT_EQ(Paid() - before, expected[static_cast<int>(popUps[0].second)]);
  EXPECT_EQ(popUps[0].first, expected[static_cast<int>(popUps[0].second)]);
  EXPECT_FALSE(reward.GetComponent<engine::BoxCollider>()->enabled());

  Shoot({0, 1, 0});  // a second ball passes where the box was
  Seconds(0.3);
  EXPECT_EQ(popUps.size(), 1u);
  // The spent box is still listed 0.6 s after the first launch; its removal comes later, within
  // the next 2.5 s.
  EXPECT_EQ(content->boxes.size(), 1u);
  Seconds(2.5);
  EXPECT_TRUE(content->boxes.empty());
}

TEST_F(BoxTest, BoxesIgnoreContactsOfAnythingButTheBall) {
  auto& reward = AddBox<BoxReward>("Reward", {0, 1, 0});
  const int before = Paid();
  // The tag begins with "Ball", so a comparison of the first letters alone would pay out and fail
  // here.
  Shoot({0, 1, 0}, "Balloon");
  Seconds(0.3);
  EXPECT_EQ(Paid(), before);
  EXPECT_TRUE(reward.GetComponent<engine::BoxCollider>()->enabled());
}

TEST_F(BoxTest, TntPushesEveryBoxOfItsGroupAwayWeakerWithDistanceAndNotBeyondTheRadius) {
  auto& tnt = AddBox<TntBox>("Tnt", {0, 1, 0});
  std::vector<engine::Rigidbody*> around;
  for (float d : {2.0f, 5.0f, 8.0f, 11.0f})
    around.push_back(AddBox<Box>("Box", {d, 1, 0}).GetComponent<engine::Rigidbody>());
  engine::Rigidbody* behind = AddBox<Box>("Behind", {-3, 1, 0}).GetComponent<engine::Rigidbody>();
  tnt.force = 50;
  Seconds(0.1);
  // Set off directly, so no ball's impact mixes with the velocities measured below.
  tnt.Explode();
  Seconds(0.05);
  // Starts above any expected push, so the first box passes and each later one is held against its
  // nearer neighbour.
  float previous = 1e9f;
  for (size_t i = 0; i < 3; ++i) {
    const float push = around[i]->velocity().x;
    EXPECT_GT(push, 0.0f) << i;
    EXPECT_LT(push, previous) << i;
    previous = push;
  }
  EXPECT_FLOAT_EQ(around[3]->velocity().x, 0.0f) << "11 m is past the 10 m radius";
  EXPECT_LT(behind->velocity().x, 0.0f);
  EXPECT_TRUE(tnt.GetComponent<engine::Rigidbody>()->isKinematic());
  Seconds(2.6);
  // Six boxes were added: the TNT, four on the right and one behind.
  EXPECT_EQ(content->boxes.size(), 5u) << "the TNT box left the group";
}

TEST_F(BoxTest, ACrystalBoxShattersIntoShardsThatFall) {
  auto& crystal = AddBox<CrystalBox>("Crystal", {0, 1, 0});
  std::vector<engine::Rigidbody*> shards;
  {
    engine::World::BuildScope scope(world);
    for (int i = 0; i < 4; ++i) {
      engine::GameObject& shard = world.CreateGameObject("Shard", &crystal.transform());
      auto& collider = shard.AddComponent<engine::BoxCollider>();
      collider.SetSize(engine::Vec3::one * 0.1f);
      // Until the box breaks, a shard has no collider and is kinematic, so neither the ball nor
      // gravity can move it early.
      collider.SetEnabled(false);
      auto& body = shard.AddComponent<engine::Rigidbody>();
      body.SetIsKinematic(true);
      shards.push_back(&body);
    }
  }
  crystal.fragments = shards;
  Shoot({0, 1, 0});
  Seconds(0.5);
  for (engine::Rigidbody* shard : shards) {
    EXPECT_FALSE(shard->isKinematic());
    EXPECT_TRUE(shard->useGravity());
    EXPECT_LT(shard->velocity().y, 0.0f) << "falling";
  }
  EXPECT_FALSE(crystal.GetComponent<engine::BoxCollider>()->enabled());
  // Its memory goes at the end of the frame that destroys it: only the life token may be asked.
  const engine::ObjectRef<engine::GameObject> box(crystal.gameObject());
  Seconds(2.5);
  EXPECT_EQ(box.get(), nullptr);
}

}  // namespace
}  // namespace freekick
