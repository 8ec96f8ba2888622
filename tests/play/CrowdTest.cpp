/*
 * Plays real levels and checks the crowd at both ends: how many instanced draws it costs, and how
 * a finished shot changes its motion. The GL layer is replaced by one that counts calls, so
 * drawing can be measured without a screen. A goal event reaches the animator of each fan group,
 * whose state then selects the motion values handed to the renderer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/InstancedMeshRenderer.h"
#include "engine/render/NullGl.h"
#include "engine/render/RenderSystem.h"
#include "play/AnimAudience.h"
#include "play/PlaySceneFixture.h"
#include "scenes/CrowdMotion.h"

namespace freekick {
namespace {

// The modelled crowd of the real play scene: thousands of fans as instances, drawn in a few calls
// and cheering on the GPU.
class CrowdTest : public PlaySceneFixture {
 protected:
  // Must come before a test makes its GlRenderer, whose GL calls then go to the counters.
  static void SetUpTestSuite() { engine::NullGl::Install(); }
  void TearDown() override {
    // The last trigger is static and outlives the scene, so it is cleared for the tests that
    // follow.
    AnimAudience::lastTrigger.clear();
    PlaySceneFixture::TearDown();
  }

  // The fan groups of the stadium on show.
  std::vector<engine::InstancedMeshRenderer*> Groups() {
    std::vector<engine::InstancedMeshRenderer*> shown;
    for (auto* r : world->FindObjectsOfType<engine::InstancedMeshRenderer>()) {
      // Asks for activity in the hierarchy, since a group under a hidden stadium may itself still
      // be switched on.
      if (r->gameObject().activeInHierarchy() && r->gameObject().name() == "CrowdFans") shown.push_back(r);
    }
    return shown;
  }
};

TEST_F(CrowdTest, EveryStadiumSeatsThousandsOfFansDrawnInThreeCalls) {
  const char* levels[] = {"Level000", "Level015", "Level030", "Level045"};
  for (const char* level : levels) {
    Play(level);
    const auto groups = Groups();
    ASSERT_EQ(groups.size(), 3u) << level;
    size_t fans = 0;
    for (const auto* g : groups) fans += g->instances()->size();
    EXPECT_GE(fans, 2000u) << level;
    EXPECT_LE(fans, 5000u) << level;

    engine::GlRenderer renderer;
    world->System<engine::RenderSystem>().BuildFrame(540, 960);
    // Reset after the frame is built, so the counters hold the calls of this one DrawFrame only.
    engine::NullGl::ResetCounters();
    renderer.DrawFrame(540, 960);
    EXPECT_EQ(engine::NullGl::counters().instancedDrawCalls, 3u) << level;
    EXPECT_EQ(engine::NullGl::counters().instancesDrawn, fans) << level;
  }
}

TEST_F(CrowdTest, AGoalSetsEachGroupCheeringOnTheGpuAndTheCheerEnds) {
  Play("Level000");
  const auto groups = Groups();
  ASSERT_EQ(groups.size(), 3u);
  std::vector<std::uint64_t> versions;
  for (const auto* g : groups) {
    EXPECT_EQ(g->motion().reach, 0) << "idle before the first shot";
    // The buffer versions before the cheer are the baseline that shows later that no fan data was
    // written again.
    versions.push_back(g->instances()->version());
  }

  // Raised by hand, so the test needs no swipe or ball flight.
  GoalDetermine::EventFinishShoot.Raise(true, Area::Top);
  Frames(2);
  // Copies the default keys out of a temporary component, which is gone when this statement ends.
  const std::vector<std::string> keys = AnimAudience().animationKeys;
  for (size_t i = 0; i < groups.size(); ++i) {
    const std::string state = groups[i]->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo().name;
    EXPECT_NE(std::find(keys.begin(), keys.end(), state), keys.end()) << state;
    const engine::InstanceMotion cheer = CrowdMotion::For(state);
    EXPECT_GT(groups[i]->motion().reach, 0) << state;
    EXPECT_EQ(groups[i]->motion().rate, cheer.rate) << state;
    EXPECT_EQ(groups[i]->motion().wave, cheer.wave) << state;
    // The fans move by the uniform: their buffer is never rebuilt.
    EXPECT_EQ(groups[i]->instances()->version(), versions[i]);
  }
  const float time = groups[0]->motion().time;
  Frames(1);
  EXPECT_GT(groups[0]->motion().time, time);

  // Long enough for the cheer to play out and the animator to fall back to idle, where reach and
  // lift return to zero.
  Seconds(5);
  for (const auto* g : groups) {
    EXPECT_EQ(g->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo().name, "idle");
    EXPECT_EQ(g->motion().reach, 0);
    EXPECT_EQ(g->motion().lift, 0);
  }
}

}  // namespace
}  // namespace freekick
