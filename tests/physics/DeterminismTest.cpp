/*
 * Plays the same three swipes in freshly built worlds and compares a hash of the ball's path, to
 * show that the simulation depends only on the seed and the input. PathHasher collects the
 * positions, PlayThreeShots does one whole run, and the test compares two runs with one seed and a
 * third with another.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "SwipeFeed.h"
#include "engine/TempDir.h"
#include "engine/core/Engine.h"
#include "engine/platform/Files.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "physics/PlayInputs.h"
#include "physics/Shoot.h"
#include "scenes/GamePlayScene.h"

namespace freekick {
namespace {

using engine::Vector2;

// Folds the ball's position into a hash at every physics step.
class PathHasher : public engine::Behaviour {
 public:
  void FixedUpdate() override {
    const engine::Vector3 p = Shoot::share->transform().position();
    // The raw bits are hashed, not rounded values, so a difference in the last bit of one
    // coordinate at one step changes the result. The order of steps counts too.
    for (float v : {p.x, p.y, p.z}) {
      std::uint32_t bits = 0;
      std::memcpy(&bits, &v, sizeof bits);
      hash = (hash ^ bits) * 1099511628211ull;
    }
    ++steps;
  }
  std::uint64_t hash = 14695981039346656037ull;
  int steps = 0;
};

struct PathRun {
  std::uint64_t hash;
  int steps;
};

PathRun PlayThreeShots(std::uint64_t seed) {
  // Each run gets an empty data directory and reset state before the scene is built, so nothing
  // saved by one run reaches the next. Declared before the world, the directory also outlives it.
  const ::testing_support::TempDir data;
  engine::Files::SetDataDir(data.path());
  testing_support::ResetPlayState(seed);
  engine::World world;
  BuildGamePlayScene(world);
  auto& hasher = world.CreateGameObject("Hasher").AddComponent<PathHasher>();
  auto step = [&world] { testing_support::HeadlessFrame(world); };
  const Vector2 size{540, 960};
  // Fractions of the screen: the first swipe goes from (270, 144) to (270, 480).
  const std::pair<Vector2, Vector2> swipes[] = {
      {{0.5f, 0.15f}, {0.5f, 0.5f}}, {{0.45f, 0.1f}, {0.75f, 0.6f}}, {{0.55f, 0.1f}, {0.2f, 0.55f}}};
  for (const auto& [from, to] : swipes) {
    step();
    testing_support::FeedSwipe(from * size, to * size, 9, step);
    for (int i = 0; i < 300; ++i) step();
  }
  return {hasher.hash, hasher.steps};
}

TEST(DeterminismTest, SameSeedAndSwipesGiveABitIdenticalBallPath) {
  const PathRun a = PlayThreeShots(7);
  // In the XML report, so a change meant to leave results alone can be checked against the last run.
  RecordProperty("path_hash", std::to_string(a.hash));
  const PathRun b = PlayThreeShots(7);
  // Guards against two runs that agree only because hardly anything was simulated.
  EXPECT_GT(a.steps, 1000);
  EXPECT_EQ(a.steps, b.steps);
  EXPECT_EQ(a.hash, b.hash);
  const PathRun other = PlayThreeShots(8);
  EXPECT_NE(a.hash, other.hash) << "another seed places the ball elsewhere";
  // The swipes went through global input state, which is put back for the tests that follow.
  engine::Input::Reset();
  PlayInputs::Restore();
}

}  // namespace
}  // namespace freekick
