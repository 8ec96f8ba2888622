#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "physics/Wall.h"
#include "play/BoxContent.h"
#include "play/GoalKeeperSetter.h"
#include "play/PlaySceneFixture.h"
#include "scenes/BoxTemplates.h"
#include "scenes/FollowSkeleton.h"
#include "scenes/GamePlayLayout.h"
#include "shop/SoccerCPUSetter.h"

namespace freekick {
namespace {

using engine::Vector3;

// The players of the real play scene against the goal frame and the level's boxes.
class FiguresTest : public PlaySceneFixture {
 protected:
  void SetUp() override {
    PlaySceneFixture::SetUp();
    RegisterBoxTemplates();
  }

  struct Box {
    Vector3 min, max;
  };

  // Every box of the level's group where it stands, as a world box.
  std::vector<Box> Boxes() const {
    std::vector<Box> boxes;
    for (const auto* group : world->FindObjectsOfType<BoxContent>(true)) {
      for (const auto* body : group->boxes) {
        const auto* renderer = body->gameObject().GetComponent<engine::MeshRenderer>();
        if (!renderer || !renderer->mesh()) continue;
        const engine::Bounds& b = renderer->mesh()->bounds();
        const Vector3 c = renderer->transform().TransformPoint(b.center);
        boxes.push_back({c - b.extents, c + b.extents});
      }
    }
    return boxes;
  }

  // Every drawn vertex of the meshes under `root` that show, in world space.
  static std::vector<Vector3> Drawn(engine::GameObject& root) {
    std::vector<Vector3> points;
    for (const auto* renderer : root.GetComponentsInChildren<engine::MeshRenderer>()) {
      if (!renderer->enabled() || !renderer->mesh()) continue;
      for (const auto& v : renderer->mesh()->vertices())
        points.push_back(renderer->transform().TransformPoint(v.position));
    }
    return points;
  }

  // What a sampled pose runs into: a post, the bar, a box; empty when clear.
  static std::string Clash(const std::vector<Vector3>& points, const std::vector<Box>& boxes) {
    using namespace gameplay;
    // The frame's tubes stand outside the goal mouth.
    constexpr float kPostX = kGoalHalfWidth + kPostRadius, kBarY = kGoalHeight + kPostRadius;
    for (const Vector3& p : points) {
      for (const float x : {-kPostX, kPostX}) {
        if (glm::distance(p, Vector3{x, std::clamp(p.y, 0.0f, kBarY), 0}) < kPostRadius) return "post";
      }
      if (glm::distance(p, Vector3{std::clamp(p.x, -kPostX, kPostX), kBarY, 0}) < kPostRadius) return "bar";
      for (const Box& b : boxes) {
        if (p.x > b.min.x && p.x < b.max.x && p.y > b.min.y && p.y < b.max.y && p.z > b.min.z &&
            p.z < b.max.z)
          return "box";
      }
    }
    return {};
  }

  static int Shown(const std::vector<engine::GameObject*>& models) {
    for (size_t k = 0; k < models.size(); ++k) {
      if (models[k] && models[k]->activeSelf()) return static_cast<int>(k);
    }
    return -1;
  }
};

TEST_F(FiguresTest, WallFiguresAreDressedApartButAllWearTheLevelsShirt) {
  Play("Level030");  // a wall in the level's third outfit
  const int wear = LevelManager::currentLevel->wallWear;
  ASSERT_FALSE(LevelManager::currentLevel->randomWallWear);
  EXPECT_EQ(GoalKeeperSetter::currentWallWear, wear);
  const auto* setter = world->FindObjectOfType<GoalKeeperSetter>(true);
  const Wall* wall = world->FindObjectOfType<Wall>(true);
  ASSERT_TRUE(setter && wall);
  ASSERT_GE(wall->_bodies.size(), 3u);
  std::set<std::tuple<int, int, const engine::Material*>> looks;
  for (engine::GameObject* player : wall->_bodies) {
    ASSERT_TRUE(player->activeInHierarchy());
    const auto* dresser = player->GetComponent<SoccerCPUSetter>();
    ASSERT_NE(dresser, nullptr);
    const int body = Shown(dresser->playerSkins), boots = Shown(dresser->playerBoots);
    const int shirt = Shown(dresser->playerTShirts);
    ASSERT_GE(body, 0);
    ASSERT_GE(boots, 0);
    ASSERT_GE(shirt, 0);
    for (const auto* part : dresser->playerTShirts[static_cast<size_t>(shirt)]
                                ->GetComponentsInChildren<engine::MeshRenderer>()) {
      EXPECT_EQ(part->material(), setter->wearWallMat);
    }
    EXPECT_EQ(setter->wearWallMat->mainTexture(), setter->wearSkins[static_cast<size_t>(wear)]);
    const engine::MeshRenderer* hair = nullptr;
    for (const auto* part : player->GetComponentsInChildren<engine::MeshRenderer>()) {
      if (part->gameObject().name() == "Hair") hair = part;
    }
    ASSERT_NE(hair, nullptr);
    looks.insert({body, boots, hair->material().get()});
  }
  EXPECT_GT(looks.size(), 1u) << "every wall figure looks the same";
}

// The keeper stands half a metre off the goal line; every pose of every dive, sampled over its length
// at places across the goal and beside either post, keeps every drawn part off the posts, the bar and
// the boxes (which stand a metre further out).
TEST_F(FiguresTest, KeeperPosesClearThePostsTheBarAndTheBoxes) {
  Play("Level046");  // boxes, and a wall
  const std::vector<Box> boxes = Boxes();
  ASSERT_FALSE(boxes.empty());
  engine::GameObject* keeper = world->Find("GoalKeeper");
  ASSERT_NE(keeper, nullptr);
  auto* animator = keeper->GetComponent<engine::Animator>();
  ASSERT_NE(animator, nullptr);
  animator->SetEnabled(false);
  const struct {
    float x, direction, height;
  } cases[] = {{0, 0, 0},
               {0, 1, 1},
               {3.0f, 1, 0},
               {3.0f, 1, 1},
               {3.0f, 0, 0.5f},
               {-3.0f, 0, 0},
               {-3.0f, 0, 1},
               {-3.0f, 1, 0.3f},
               {2.2f, 1, 0.7f},
               {-1.5f, 0, 1},
               // Flown past a post after a wide ball: the keeper passes in front of it.
               {3.8f, 1, 0.5f},
               {-3.8f, 0, 0.2f}};
  const char* states[] = {"idle",        "move left", "move right", "save",
                          "save center", "recover",   "catch",      "catch dive"};
  for (const auto& c : cases) {
    Vector3 at = keeper->transform().position();
    at.x = c.x;
    keeper->transform().SetPosition(at);
    animator->SetFloat("direction", c.direction);
    animator->SetFloat("height", c.height);
    animator->SetFloat("distance", 1);
    for (const char* name : states) {
      const auto& list = animator->controller()->states;
      const auto state =
          std::find_if(list.begin(), list.end(), [&](const auto& s) { return s.name == name; });
      ASSERT_NE(state, list.end()) << name;
      for (int i = 0; i <= 20; ++i) {
        const float t = static_cast<float>(i) / 20;
        state->clip->pose(keeper->transform(), t, animator->parameters());
        EXPECT_EQ(Clash(Drawn(*keeper), boxes), "")
            << name << " at " << t << ", keeper at x " << c.x << ", direction " << c.direction << ", height "
            << c.height;
      }
    }
  }
}

// The wall's stance and jump, sampled over their length where the level puts the wall, keep every
// player within his half-metre place in the line and out of the boxes and the goal frame.
TEST_F(FiguresTest, TheWallStandsAndJumpsClearOfTheBoxesAndOfEachOther) {
  constexpr float kHalfPlace = 0.25f;
  for (const char* level : {"Level046", "Level053", "LevelEvent09"}) {
    Play(level);
    const std::vector<Box> boxes = Boxes();
    ASSERT_FALSE(boxes.empty()) << level;
    Wall* wall = world->FindObjectOfType<Wall>(true);
    ASSERT_TRUE(wall && wall->_bodies.size() > 1) << level;
    auto* animator = wall->gameObject().GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    animator->SetEnabled(false);
    for (const char* state : {"stand", "Jump"}) {
      for (int i = 0; i < 20; ++i) {
        const float t = static_cast<float>(i) / 20;
        animator->Play(state, t);
        animator->Update(0);
        for (engine::GameObject* player : wall->_bodies) {
          for (auto* follow : player->GetComponentsInChildren<FollowSkeleton>()) follow->Follow();
          const std::vector<Vector3> drawn = Drawn(*player);
          EXPECT_EQ(Clash(drawn, boxes), "") << level << " " << player->name() << " " << state << " at " << t;
          float widest = 0;
          for (const Vector3& p : drawn)
            widest = std::max(widest, std::fabs(player->transform().InverseTransformPoint(p).x));
          EXPECT_LE(widest, kHalfPlace) << level << " " << player->name() << " " << state << " at " << t;
        }
      }
    }
  }
}

}  // namespace
}  // namespace freekick
