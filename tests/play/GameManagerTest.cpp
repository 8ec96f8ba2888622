/*
 * Plays levels written by the tests against the rules component and checks shots, score and the
 * end of an attempt. Start writes the equipment, selects the level and builds a clock and a
 * GameManager in the newest world; the tests then call Goal or step that world and read the
 * outcome. Shots, score, the extra flag and both events are static, so they outlive a world, and a
 * second attempt needs a new world and another Start.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "play/ClockInGame.h"
#include "play/GameManager.h"
#include "play/PlayFixture.h"
#include "play/PlusScore.h"

namespace freekick {
namespace {

// The rules component on its own object (with the clock beside it), over a level of the test's own.
class GameManagerTest : public PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    finishes = GameManager::OnFinish.Add([this] { ++finished; });
    popUps = PlusScore::ShowScore.Add([this](int points) { shown.push_back(points); });
  }
  void TearDown() override {
    // Both handlers capture this while the events outlive the fixture; one left registered would
    // call into a destroyed object.
    GameManager::OnFinish.Remove(finishes);
    PlusScore::ShowScore.Remove(popUps);
    GameManager::extra = false;
    PlayFixture::TearDown();
  }

  // The level start has run by the time this returns: callers read the shots and the clock's state
  // without stepping the world. The first factor scales points; the coin factor stays at 1.
  GameManager& Start(const std::string& id, float scoreFactor = 1.0f) {
    WriteEquipment(scoreFactor, 1.0f);
    // Drops item lists already in memory, so the factor just written is the one read.
    GuiManager::UnloadLists();
    // Must be chosen before the components are built, because the level start copies its limits
    // from it.
    LevelManager::currentLevel = &Level(id);
    // The newest world is the scene being played.
    engine::World& scene = *engine::World::Current();
    // The clock is assigned after AddComponent has returned, yet the start of a timed level
    // switches it on. The scope holds that start back until the wiring is done.
    engine::World::BuildScope scope(scene);
    engine::GameObject& rules = scene.CreateGameObject("Rules");
    auto& clock = rules.AddComponent<ClockInGame>();
    clock.SetEnabled(false);
    auto& manager = rules.AddComponent<GameManager>();
    manager.clock = &clock;
    return manager;
  }

  engine::World world;
  int finished = 0;
  std::vector<int> shown;
  engine::Connection finishes;
  engine::Connection popUps;
};

TEST_F(GameManagerTest, LevelStartCopiesTheLimitsWithTheExtraOnce) {
  WriteLevel("Shots", {{"shoots", 10}});
  WriteLevel("Timed", {{"shoots", 0}, {"secs", 60}});
  struct Case {
    const char* id;
    bool extra;
    int shots;
    int secs;  // 0: the clock stays off
  };
  const Case cases[] = {
      {"Shots", false, 10, 0}, {"Shots", true, 15, 0}, {"Timed", false, 0, 60}, {"Timed", true, 0, 90}};
  for (const Case& c : cases) {
    GameManager::extra = c.extra;
    // The count is static; zeroing it proves that the 10 or 15 read below was written by this
    // start.
    GameManager::SetCurrentShoots(0);
    engine::World scene;
    GameManager& manager = Start(c.id);
    EXPECT_EQ(GameManager::currentShoots(), c.shots) << c.id << c.extra;
    EXPECT_EQ(manager.clock->isActiveAndEnabled(), c.secs > 0) << c.id << c.extra;
    if (c.secs > 0) {
      EXPECT_EQ(manager.clock->totalTime.count(), c.secs) << c.id << c.extra;
    }
    // The start uses the flag up, so the extra can't carry over into the next attempt.
    EXPECT_FALSE(GameManager::extra);
  }
}

TEST_F(GameManagerTest, AShotCostsAShotAndScoresByAreaFactorOrTargetsOnly) {
  struct Case {
    const char* name;
    nlohmann::json level;
    float ballFactor;
    bool goal;
    Area area;
    int points;
  };
  const nlohmann::json byArea = {{"goalFactor", 0}};
  const nlohmann::json targetsOnly = {{"goalFactor", 0}, {"dianasInGoal", true}, {"scoreOnlyInDianas", true}};
  // Points are multiplied by the ball's factor and halves go to the even number: 90 x 1.25 = 112.5
  // gives 112, while 1 x 1.5 gives 2. A goalFactor other than 0 replaces the area's points, and
  // goals outside targets score nothing only when both target flags are set.
  const Case cases[] = {
      {"top", byArea, 1.0f, true, Area::Top, 120},
      {"post", byArea, 1.0f, true, Area::Right, 90},
      {"middle", byArea, 1.0f, true, Area::Normal, 60},
      {"corner", byArea, 1.0f, true, Area::CornerLeft, 150},
      {"no area", byArea, 1.0f, true, Area::None, 0},
      {"miss", byArea, 1.0f, false, Area::Top, 0},
      {"top x1.5", byArea, 1.5f, true, Area::Top, 180},
      {"post x1.25 halves to even", byArea, 1.25f, true, Area::Left, 112},
      {"counted goal", {{"goalFactor", 1}}, 1.0f, true, Area::CornerRight, 1},
      {"counted goal x1.5", {{"goalFactor", 1}}, 1.5f, true, Area::Normal, 2},
      {"factor beats targets only",
       {{"goalFactor", 1}, {"dianasInGoal", true}, {"scoreOnlyInDianas", true}},
       1.0f,
       true,
       Area::Top,
       1},
      {"fixed 100", {{"goalFactor", 100}}, 1.0f, true, Area::Normal, 100},
      {"targets only", targetsOnly, 1.0f, true, Area::CornerLeft, 0},
      {"only flag without targets",
       {{"goalFactor", 0}, {"scoreOnlyInDianas", true}},
       1.0f,
       true,
       Area::Top,
       120},
  };
  for (const Case& c : cases) {
    nlohmann::json level = c.level;
    level["starLevels"] = {1000, 2000, 3000};
    WriteLevel(c.name, level);
    LevelManager::Unload();
    GuiManager::UnloadLists();
    engine::World scene;
    GameManager& manager = Start(c.name, c.ballFactor);
    manager.Goal(c.goal, c.area);
    // These levels set no shots, so 9 is the default of 10 less one; the miss pays for its shot
    // too.
    EXPECT_EQ(GameManager::currentShoots(), 9) << c.name;
    EXPECT_EQ(GameManager::currentScore(), c.points) << c.name;
  }
}

TEST_F(GameManagerTest, TheScoreStartsAtZeroAndNeverGoesBelowIt) {
  WriteLevel("Level", {{"starLevels", {500, 800, 1200}}});
  GameManager::SetCurrentScore(0);
  Start("Level", 1.5f);
  // The rise is what gets multiplied: from 0 to 300 at 1.5 stores 450.
  GameManager::SetCurrentScore(300);
  EXPECT_EQ(GameManager::currentScore(), 450);
  shown.clear();
  engine::World again;
  Start("Level", 1.5f);
  EXPECT_EQ(GameManager::currentScore(), 0);
  EXPECT_TRUE(shown.empty()) << "a level start shows no pop-up";
  GameManager::SetCurrentScore(100);
  // 150 - 400 would be -250; the score stops at 0, and a drop adds no pop-up to the 150 already
  // shown.
  GameManager::SetCurrentScore(GameManager::currentScore() - 400);
  EXPECT_EQ(GameManager::currentScore(), 0);
  EXPECT_EQ(shown, (std::vector<int>{150}));
}

TEST_F(GameManagerTest, TheAttemptEndsOnTheLastShotOrAtTheTopThreshold) {
  WriteLevel("Level", {{"shoots", 3}, {"starLevels", {60, 120, 240}}});
  GameManager& manager = Start("Level");
  manager.Goal(true, Area::Top);
  EXPECT_EQ(finished, 0);
  manager.Goal(false, Area::None);
  EXPECT_EQ(finished, 0);
  manager.Goal(true, Area::Top);  // the last shot also reaches 240: the shot count and the score both end it
  EXPECT_EQ(finished, 2);
  EXPECT_EQ(GameManager::currentScore(), 240);

  finished = 0;
  engine::World again;
  GameManager& next = Start("Level");
  next.Goal(true, Area::CornerLeft);
  next.Goal(true, Area::CornerLeft);  // 300 with a shot left
  // 150 + 150 passes 240 on the second of three shots, so only the score ends the attempt.
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(GameManager::currentShoots(), 1);
}

TEST_F(GameManagerTest, ATimedLevelEndsWhenItsClockRunsOutAndCostsNoShots) {
  WriteLevel("Timed", {{"shoots", 0}, {"secs", 2}});
  GameManager& manager = Start("Timed");
  manager.Goal(false, Area::None);
  EXPECT_EQ(finished, 0);
  // Three seconds against a two-second clock: the extra second shows that running out is reported
  // once, not on every later frame.
  for (int i = 0; i < 60 * 3; ++i) world.Step(1.0 / 60);
  EXPECT_EQ(finished, 1);
}

TEST_F(GameManagerTest, AShotLevelNeverHearsItsDisabledClock) {
  WriteLevel("Shots", {{"shoots", 5}});
  GameManager& manager = Start("Shots");
  for (int i = 0; i < 60 * 3; ++i) world.Step(1.0 / 60);
  EXPECT_FALSE(manager.clock->enabled());
  EXPECT_EQ(finished, 0);
}

}  // namespace
}  // namespace freekick
