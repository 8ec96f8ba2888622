/*
 * Checks two timed components of the kicker scene: the slowing of the figure's animation and the
 * skins put on the ball's materials. Both are built inside a scope, then the fixture's world is
 * stepped at 60 frames a second and the values are read just before and after the moment they
 * should change.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/GuiManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/platform/Assets.h"
#include "engine/render/Material.h"
#include "play/AnimController.h"
#include "play/BallSetter.h"
#include "play/PlayFixture.h"

namespace freekick {
namespace {

class KickerTest : public PlayFixture {
 protected:
  void Seconds(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) world.Step(1.0 / 60);
  }
  engine::World world;
};

TEST_F(KickerTest, SlowAnimLowersTheSpeedInStepsAndHoldsItOnceAtMostATenthAboveZero) {
  AnimController* controller = nullptr;
  engine::Animator* animator = nullptr;
  {
    engine::World::BuildScope scope(world);
    engine::GameObject& figure = world.CreateGameObject("Kicker");
    animator = &figure.AddComponent<engine::Animator>();
    controller = &figure.AddComponent<AnimController>();
  }
  Seconds(0.05);
  // The first step is taken at once, from 1 to 0.9, without waiting for the interval.
  controller->CallOperation("SlowAnim");
  EXPECT_NEAR(animator->speed(), 0.9f, 1e-5f);
  // 0.45 s ends midway between the fourth and fifth step, so a frame more or less can't change the
  // count.
  Seconds(0.45);  // a step every 0.1 s of game time: four more
  EXPECT_NEAR(animator->speed(), 0.5f, 1e-5f);
  Seconds(1.0);
  EXPECT_GT(animator->speed(), 0.0f);
  // Repeatedly taking off 0.1 isn't exact in float, so the bounds accept a hold near 0.1 as well
  // as near 0.2.
  EXPECT_LE(animator->speed(), 0.2f + 1e-5f);
  const float held = animator->speed();
  Seconds(1.0);
  EXPECT_EQ(animator->speed(), held) << "held until something else sets it";
  // The stop waits for the delay: unchanged after 0.4 s, zero after 0.6 s.
  controller->delay = 0.5f;
  controller->CallOperation("WaitToStop");
  Seconds(0.4);
  EXPECT_EQ(animator->speed(), held);
  Seconds(0.2);
  EXPECT_EQ(animator->speed(), 0.0f);
}

TEST_F(KickerTest, TheBallMeshShowsTheWornBallsSkinOnItsFirstMaterialAndSkinHdOnTheRest) {
  // The true flag marks the worn ball.
  WriteItem("Balls", "fire", true, {{"skin", "Textures/Balls/fire"}, {"skinHD", "Textures/Balls/gold"}});
  WriteItem("Balls", "ice", false, {{"skin", "Textures/Balls/ice"}, {"skinHD", "Textures/Balls/neon"}});
  ASSERT_EQ(GuiManager::balls().size(), 2u);
  // The records are read; the textures come from the game's own assets.
  const char* assets = std::getenv("FREEKICK_ASSETS");
  if (!assets) GTEST_SKIP() << "FREEKICK_ASSETS names the game's assets";
  engine::Assets::SetRoot(assets);
  auto name = [](const std::shared_ptr<engine::Material>& m) {
    return m->mainTexture() ? m->mainTexture()->name() : std::string("none");
  };
  // One material gets the plain skin alone; with three, the second and third get the other
  // texture. The second round expects fire again, so browsing to ice in the first hasn't changed
  // the worn ball.
  for (size_t count : {1u, 3u}) {
    BallSetter* setter = nullptr;
    {
      engine::World::BuildScope scope(world);
      setter = &world.CreateGameObject("BallMesh").AddComponent<BallSetter>();
      for (size_t i = 0; i < count; ++i) setter->mats.push_back(engine::Material::Lit());
    }
    Seconds(0.2);
    EXPECT_EQ(name(setter->mats[0]), "none") << "applied 0.25 s after the scene starts";
    Seconds(0.1);
    EXPECT_EQ(name(setter->mats[0]), "Textures/Balls/fire");
    for (size_t i = 1; i < count; ++i) EXPECT_EQ(name(setter->mats[i]), "Textures/Balls/gold") << i;
    setter->SetBallSkin(1);  // browsing shows the browsed ball at once
    EXPECT_EQ(name(setter->mats[0]), "Textures/Balls/ice");
  }
}

}  // namespace
}  // namespace freekick
