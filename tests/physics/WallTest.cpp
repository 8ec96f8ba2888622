#include <set>

#include "PhysicsFixture.h"
#include "physics/Wall.h"

namespace freekick {
namespace {

class WallTest : public testing_support::PhysicsFixture {
 protected:
  WallTest() {
    auto& root = Make("Wall");
    wall = &root.AddComponent<Wall>();
    wall->_poleLeft = &Make("PoleLeft").transform();
    wall->_poleLeft->SetPosition({-3.66f, 0, 0});
    wall->_poleRight = &Make("PoleRight").transform();
    wall->_poleRight->SetPosition({3.66f, 0, 0});
    for (int i = 0; i < 8; ++i) {
      auto& figure = Make("Figure" + std::to_string(i), &root);
      figure.SetTag("Wall");
      wall->_bodiesEditor.push_back(&figure);
    }
  }
  int Shown() const {
    int n = 0;
    for (auto* f : wall->_bodiesEditor) n += f->activeSelf() ? 1 : 0;
    return n;
  }

  Wall* wall = nullptr;
};

TEST_F(WallTest, FigureCountFallsWithTheAngle) {
  struct Case {
    engine::Vector3 ball;
    int figures;
  };
  // Angles of 0, ~14, ~27, ~37 and 45 degrees, on both sides.
  const Case cases[] = {
      {{0, 0, -20}, 6},   {{-5, 0, -20}, 5}, {{10, 0, -20}, 4},
      {{-15, 0, -20}, 3}, {{20, 0, -20}, 2}, {{-20, 0, -20}, 2},
  };
  wall->SetIsWall(true);
  for (const Case& c : cases) {
    wall->setWall(c.ball);
    EXPECT_EQ(static_cast<int>(wall->_bodies.size()), c.figures) << c.ball.x;
    EXPECT_EQ(Shown(), c.figures) << "the rest of the pool is hidden";
    std::set<engine::GameObject*> distinct(wall->_bodies.begin(), wall->_bodies.end());
    EXPECT_EQ(distinct.size(), wall->_bodies.size()) << "drawn without replacement";
  }
}

TEST_F(WallTest, StandsSevenAndAHalfMetresOutCoveringTheNearPost) {
  wall->SetIsWall(true);
  const engine::Vector3 ball{-10, 0, -20};  // left of the goal: the left post is the near one
  wall->setWall(ball);
  ASSERT_EQ(wall->_bodies.size(), 4u);
  // On the line from the ball to the left post, 7.5 m closer to the goal.
  const float f = 7.5f / 20.0f;
  const engine::Vector3 anchor = ball + (engine::Vector3(-3.66f, 0, 0) - ball) * f;
  for (size_t i = 0; i < wall->_bodies.size(); ++i) {
    const engine::Vector3 p = wall->_bodies[i]->transform().position();
    EXPECT_NEAR(p.z, -12.5f, 1e-4f);
    // First figure outside the post line, the others toward the middle of the goal.
    EXPECT_NEAR(p.x, anchor.x + (static_cast<float>(i) - 1.0f) * 0.5f, 1e-4f) << i;
  }

  // Right side, with the ball at its rest height above the grass: mirrored, and standing on the
  // ground.
  wall->setWall({10, 0.16f, -20});
  const engine::Vector3 right = wall->_bodies[1]->transform().position();
  EXPECT_NEAR(right.x, -anchor.x, 1e-4f);
  EXPECT_LT(wall->_bodies[2]->transform().position().x, right.x);
  for (engine::GameObject* figure : wall->_bodies) EXPECT_EQ(figure->transform().position().y, 0.0f);
}

TEST_F(WallTest, SwitchingTheWallOffHidesEveryFigure) {
  wall->SetIsWall(true);
  for (auto* f : wall->_bodiesEditor) f->SetActive(true);
  wall->setWall({0, 0, -20});
  wall->SetIsWall(false);
  EXPECT_EQ(Shown(), 0);
  wall->setWall({0, 0, -20});
  EXPECT_EQ(Shown(), 0) << "no wall is built while the flag is off";
  wall->OnToggle_Wall(true);
  EXPECT_EQ(Shown(), 8);
  EXPECT_FALSE(wall->IsWall()) << "the toggle shows figures without changing the flag";
}

struct Wakes : engine::Behaviour {
  int enabled = 0;
  void OnEnable() override { ++enabled; }
};

// A turn's set-up shows the drawn figures only: the others of the pool are never woken.
TEST_F(WallTest, ATurnsSetUpShowsOnlyTheDrawnFiguresAndWakesNoOther) {
  std::vector<Wakes*> probes;
  for (auto* f : wall->_bodiesEditor) {
    f->SetActive(false);
    probes.push_back(&f->AddComponent<Wakes>());
  }
  wall->SetUp(true, {0, 0, -20});
  EXPECT_TRUE(wall->IsWall());
  EXPECT_EQ(Shown(), 6);
  for (size_t i = 0; i < probes.size(); ++i) {
    EXPECT_EQ(probes[i]->enabled, wall->_bodiesEditor[i]->activeSelf() ? 1 : 0) << i;
  }
  wall->SetUp(false, {0, 0, -20});
  EXPECT_FALSE(wall->IsWall());
  EXPECT_EQ(Shown(), 0);
}

}  // namespace
}  // namespace freekick
