/*
 * Exercises targets, the random target chooser and the box group in a small world built by hand,
 * without the play scene. SetUp writes the level records, each test points
 * GameManager::currentLevel at one and creates only the objects it needs. Strikes come from a real
 * ball moved by physics, while new turns are raised directly as events. The world moves only when
 * Seconds steps it.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "physics/Shoot.h"
#include "play/BoxContent.h"
#include "play/BoxManager.h"
#include "play/BoxReset.h"
#include "play/DianaScore.h"
#include "play/GameManager.h"
#include "play/PlayFixture.h"
#include "play/PlusScore.h"
#include "play/RandomDiana.h"
#include "scenes/BoxTemplates.h"

namespace freekick {
namespace {

// Targets, the target chooser and the box group in a world of real physics.
class TargetsTest : public PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    // A fixed seed makes the engine's random draws the same on every run.
    engine::Random::InitState(3);
    WriteLevel("Targets", {{"goalFactor", 0},
                           {"dianasInGoal", true},
                           {"scoreOnlyInDianas", true},
                           {"starLevels", {1000, 2000, 3000}}});
    WriteLevel("Boxes", {{"boxes", true}, {"boxesPrefab", "BoxesTnt"}});
  }
  void TearDown() override {
    // The pointer leads into the level registry, so it is cleared before the base class unloads
    // the levels.
    GameManager::currentLevel = nullptr;
    PlayFixture::TearDown();
  }
  void Seconds(double seconds) {
    // Adding 0.5 before the cast rounds to the nearest step: 0.3 s gives 18 steps and 0.05 s gives
    // 3.
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) world.Step(1.0 / 60);
  }
  // A ball flying from 2 m in front of `target` straight at it; the previous one leaves.
  void Shoot(engine::Vector3 target) {
    if (ball_) engine::Destroy(ball_);
    engine::World::BuildScope scope(world);
    engine::GameObject& ball = world.CreateGameObject("Ball");
    ball_ = &ball;
    ball.SetTag("Ball");
    ball.transform().SetPosition(target + engine::Vector3{0, 0, -2});
    ball.AddComponent<engine::SphereCollider>().SetRadius(0.11f);
    auto& body = ball.AddComponent<engine::Rigidbody>();
    // Without gravity the ball keeps a straight line and meets the point it was aimed at.
    body.SetUseGravity(false);
    // At 20 m/s the ball covers 0.33 m per step, three times its radius, so checking only the end
    // positions could let it pass through a thin collider.
    body.SetCollisionDetectionMode(engine::CollisionDetectionMode::ContinuousDynamic);
    body.SetVelocity({0, 0, 20});
  }

  engine::World world;
  engine::GameObject* ball_ = nullptr;
};

TEST_F(TargetsTest, ATargetScoresEveryStrikeWithTheBallFactorEvenWhenGoalsScoreNothing) {
  // The worn ball multiplies the score by 1.5, while the coins factor stays neutral.
  WriteEquipment(1.5f, 1.0f);
  GameManager::currentLevel = &Level("Targets");
  GameManager::SetCurrentScore(0);
  engine::Text* label = nullptr;
  int hits = 0;
  auto counting = DianaScore::OnHitDiana.Add([&] { ++hits; });
  {
    engine::World::BuildScope scope(world);
    engine::GameObject& board = world.CreateGameObject("Diana");
    board.transform().SetPosition({0, 1, 0});
    auto& collider = board.AddComponent<engine::CapsuleCollider>();
    collider.SetRadius(0.4f);
    collider.SetHeight(0.8f);
    board.AddComponent<DianaScore>().score = 100;
    engine::GameObject& popUp = world.CreateGameObject("PlusScore");
    engine::RectTransform::Of(popUp);
    label = &popUp.AddComponent<engine::Text>();
    // Starts hidden, so finding it active after the strike proves that the pop-up switched it on.
    popUp.SetActive(false);
    world.CreateGameObject("PopUp").AddComponent<PlusScore>().label = label;
  }
  Shoot({0, 1, 0});
  Seconds(0.3);
  // The target's 100 times the ball factor 1.5 gives 150, although the level's goalFactor is 0. A
  // second strike on the same target adds the same again, to 300.
  EXPECT_EQ(GameManager::currentScore(), 150);
  EXPECT_EQ(label->text(), "+150");
  EXPECT_TRUE(label->gameObject().activeSelf());
  Shoot({0, 1, 0});
  Seconds(0.3);
  EXPECT_EQ(GameManager::currentScore(), 300);
  EXPECT_EQ(hits, 2);
  // The handler refers to the local hits, so it is removed before that goes out of scope.
  DianaScore::OnHitDiana.Remove(counting);
}

TEST_F(TargetsTest, ExactlyOneAlternativeStandsAfterEveryNewTurn) {
  RandomDiana* chooser = nullptr;
  std::vector<engine::GameObject*> boards;
  {
    engine::World::BuildScope scope(world);
    engine::GameObject& group = world.CreateGameObject("Dianas");
    for (int i = 0; i < 3; ++i) boards.push_back(&world.CreateGameObject("Diana", &group.transform()));
    chooser = &group.AddComponent<RandomDiana>();
    chooser->dianas = boards;
  }
  std::vector<int> picked(3, 0);
  for (int turn = 0; turn < 30; ++turn) {
    // The fixture's own Shoot method does not get in the way: a name before :: is looked up among
    // types and namespaces only, so this is the class.
    Shoot::EventDidPrepareNewTurn.Raise();
    int active = 0;
    for (size_t i = 0; i < boards.size(); ++i) {
      if (boards[i]->activeSelf()) {
        ++active;
        ++picked[i];
      }
    }
    EXPECT_EQ(active, 1) << turn;
  }
  // Every board must have had its turn. With even draws, the chance that 30 turns miss one of
  // three is roughly 1 in 60,000.
  for (int count : picked) EXPECT_GT(count, 0);
}

TEST_F(TargetsTest, AStruckResetBoxRebuildsTheGroupFrozenUntilTheNextTurn) {
  RegisterBoxTemplates();
  GameManager::currentLevel = &Level("Boxes");
  BoxManager* manager = nullptr;
  {
    engine::World::BuildScope scope(world);
    manager = &world.CreateGameObject("BoxManager").AddComponent<BoxManager>();
  }
  // Three steps give the manager time to create its first group.
  Seconds(0.05);
  engine::GameObject* first = manager->boxes;
  ASSERT_NE(first, nullptr);
  // all_of is true for an empty list, so each EXPECT_FALSE on this also proves that the group has
  // boxes.
  auto frozen = [](const engine::GameObject& group) {
    const auto& bodies = group.GetComponent<BoxContent>()->boxes;
    return std::all_of(bodies.begin(), bodies.end(), [](engine::Rigidbody* b) { return b->isKinematic(); });
  };
  EXPECT_FALSE(frozen(*first)) << "the first group is released at once";

  Seconds(1.0);  // the boxes settle on... nothing: they fall, which does not matter here
  engine::GameObject* reset = nullptr;
  for (engine::Transform* child : first->transform().children()) {
    if (child->gameObject().GetComponent<BoxReset>()) reset = &child->gameObject();
  }
  ASSERT_NE(reset, nullptr);
  auto* body = reset->GetComponent<engine::Rigidbody>();
  body->SetIsKinematic(true);  // hold it still for the shot
  // Aimed after the body is made kinematic, so the box is still at this position when the ball
  // arrives.
  Shoot(reset->transform().position());
  // The ball needs at most 0.1 s to reach the box and the rebuild follows 0.6 s later, so it falls
  // between the checks at 0.4 s and 0.8 s.
  Seconds(0.4);
  EXPECT_EQ(manager->boxes, first) << "not yet: 0.6 s after the strike";
  Seconds(0.4);
  ASSERT_NE(manager->boxes, first);
  EXPECT_TRUE(frozen(*manager->boxes));
  EXPECT_TRUE(manager->activeBoxes);
  Seconds(1.0);
  // A whole second without a new turn shows that time alone does not release the group.
  EXPECT_TRUE(frozen(*manager->boxes)) << "frozen until the next turn begins";
  Shoot::EventDidPrepareNewTurn.Raise();
  EXPECT_FALSE(frozen(*manager->boxes));
  // A second turn must not freeze or replace the group that the first one released.
  Shoot::EventDidPrepareNewTurn.Raise();
  EXPECT_FALSE(frozen(*manager->boxes)) << "later turns leave the group as it lies";
}

TEST_F(TargetsTest, ALevelWithBoxesButNoTemplateShowsNone) {
  WriteLevel("NoTemplate", {{"boxes", true}, {"boxesPrefab", "Nowhere"}});
  // Drops any levels already read, so that the next Find sees the record just written.
  LevelManager::Unload();
  GameManager::currentLevel = &Level("NoTemplate");
  BoxManager* manager = nullptr;
  {
    engine::World::BuildScope scope(world);
    manager = &world.CreateGameObject("BoxManager").AddComponent<BoxManager>();
  }
  Seconds(0.05);
  // An unknown template name leaves the group null and the manager keeps running.
  EXPECT_EQ(manager->boxes, nullptr);
}

}  // namespace
}  // namespace freekick
