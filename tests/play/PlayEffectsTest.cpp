/*
 * Runs real levels through PlaySceneFixture and checks that explosions, struck targets and goals
 * produce their visible effects. Each test loads a level, lets it settle, triggers one event and
 * then looks for the effect by its path in the world. Particle effects are judged by their live
 * particle count, the goal effect by whether its object is active.
 */
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "physics/GoalKeeper.h"
#include "play/BoxContent.h"
#include "play/DianaScore.h"
#include "play/PlaySceneFixture.h"
#include "play/TntBox.h"
#include "scenes/BoxTemplates.h"

namespace freekick {
namespace {

// The effects of the play scene as the levels build it.
class PlayEffectsTest : public PlaySceneFixture {
 protected:
  // Returns 0 for a missing object and for a missing component as well as for an idle system, so a
  // count above 0 proves all three at once.
  int LiveParticles(const std::string& path) {
    engine::GameObject* fx = world->Find(path);
    auto* particles = fx ? fx->GetComponent<engine::ParticleSystem>() : nullptr;
    return particles ? particles->particleCount() : 0;
  }
};

TEST_F(PlayEffectsTest, ATntBoxThrowsItsNeighboursAndGoesUpInFlames) {
  RegisterBoxTemplates();
  Play("Level020");  // the TNT group
  Seconds(1.0);      // released and settled on the grass
  TntBox* tnt = world->FindObjectOfType<TntBox>();
  ASSERT_NE(tnt, nullptr);
  // The list is copied before the explosion, so the loop below does not depend on what the blast
  // does to the group.
  const std::vector<engine::Rigidbody*> group =
      tnt->transform().parent()->gameObject().GetComponent<BoxContent>()->boxes;
  tnt->Explode();
  Frames(2);
  float fastest = 0;
  for (engine::Rigidbody* box : group) {
    // The exploding box's own body is left out, so only the push on its neighbours counts.
    if (box != tnt->GetComponent<engine::Rigidbody>())
      fastest = std::max(fastest, glm::length(box->velocity()));
  }
  EXPECT_GT(fastest, 3.0f) << "the nearest boxes fly off";
  EXPECT_GT(LiveParticles("TntBlast/TntFire"), 0);
  EXPECT_GT(LiveParticles("TntBlast/TntSparks"), 0);
}

TEST_F(PlayEffectsTest, AStruckTargetShowsItsHitEffect) {
  Play("Level004");  // targets in the goal
  Seconds(0.5);
  DianaScore* target = nullptr;
  for (DianaScore* diana : world->FindObjectsOfType<DianaScore>()) {
    EXPECT_TRUE(diana->fxPrefab) << diana->gameObject().name();
    // The last target found is the one shot at; every target is checked for its effect on the way.
    target = diana;
  }
  ASSERT_NE(target, nullptr);
  // The keeper is taken out so that he cannot stop the ball on its way to the board.
  GoalKeeper::share->gameObject().SetActive(false);
  // The ball thrown at the board from two metres in front of it.
  engine::Rigidbody& ball = *Shoot::share->_ball;
  ball.transform().SetPosition(target->transform().position() + engine::Vector3(0, 0, -2));
  ball.SetVelocity({0, 0, 20});
  // At 20 m/s the two metres take 0.1 s, about 6 frames, so 10 leave a few for the effect to
  // start.
  Frames(10);
  EXPECT_NE(world->Find("TargetHit"), nullptr);
  EXPECT_GT(LiveParticles("TargetHit/TargetHitSparks"), 0);
}

TEST_F(PlayEffectsTest, AGoalShowsTheGoalEffectForAMoment) {
  Play("Level000");
  engine::GameObject* canvas = world->Find("GoalFxCanvas");
  ASSERT_NE(canvas, nullptr);
  engine::GameObject* fx = &canvas->transform().GetChild(0)->gameObject();
  ASSERT_EQ(fx->name(), "GoalFx");
  EXPECT_FALSE(fx->activeSelf());
  Seconds(2.5);
  Swipe({0.5f, 0.1f}, {0.61f, 0.52f});
  ASSERT_TRUE(AwaitReport());
  // Asserted because the effect is expected only for a goal; a saved shot would make the checks
  // below meaningless.
  ASSERT_TRUE(reports.back().first) << "the corner shot scores";
  Frames(1);
  EXPECT_TRUE(fx->activeSelf());
  // Together with the single frame above this is 85 frames, by which time the effect must have
  // switched itself off.
  Seconds(1.4);
  EXPECT_FALSE(fx->activeSelf());
}

}  // namespace
}  // namespace freekick
