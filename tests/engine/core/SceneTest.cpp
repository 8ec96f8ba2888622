#include <algorithm>
#include <thread>

#include "engine/TestWorld.h"

using testing_support::Probe;
using testing_support::TestWorld;

class SceneTest : public TestWorld {
 protected:
  void SetUp() override {
    engine::SceneManager::Register("First", 0, [this](engine::World& w) {
      w.CreateGameObject("first").AddComponent<Probe>(log, "first");
    });
    engine::SceneManager::Register("Second", 1, [this](engine::World& w) {
      w.CreateGameObject("second").AddComponent<Probe>(log, "second");
    });
  }
};

TEST_F(SceneTest, LoadHappensAtTheEndOfTheFrameAndKeepsOnlyKeptObjects) {
  engine::SceneManager::LoadScene("First");
  EXPECT_EQ(world.Find("first"), nullptr) << "not before the frame ends";
  Frames(1);
  ASSERT_NE(world.Find("first"), nullptr);
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "First");

  engine::GameObject& kept = Make("kept");
  kept.AddComponent<Probe>(log, "kept");
  engine::DontDestroyOnLoad(&kept);
  std::vector<std::string> loaded;
  auto listening = world.sceneLoaded.Add([&](const std::string& n) { loaded.push_back(n); });

  log.clear();
  engine::SceneManager::LoadScene(1);
  Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"first:Start", "kept:Start", "first:OnDisable", "first:OnDestroy",
                                           "second:Awake", "second:OnEnable"}));
  EXPECT_EQ(world.Find("first"), nullptr);
  EXPECT_NE(world.Find("kept"), nullptr);
  EXPECT_EQ(loaded, (std::vector<std::string>{"Second"}));
  EXPECT_EQ(engine::SceneManager::activeSceneBuildIndex(), 1);
}

TEST_F(SceneTest, UnknownSceneIsLoggedAndNothingChanges) {
  engine::LogCapture capture;
  engine::SceneManager::LoadScene("Nowhere");
  Frames(1);
  EXPECT_TRUE(capture.Contains("Nowhere"));
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "");
}

TEST_F(SceneTest, InstantiatePlacesAndWakesAPrefab) {
  engine::Prefab prefab = [this](engine::World& w) -> engine::GameObject& {
    engine::GameObject& root = w.CreateGameObject("crate");
    w.CreateGameObject("lid", &root.transform()).AddComponent<Probe>(log, "lid");
    return root;
  };
  engine::GameObject& a = engine::Instantiate(prefab, {1, 2, 3}, engine::QuatFromEuler({0, 90, 0}));
  EXPECT_EQ(a.transform().position(), engine::Vector3(1, 2, 3));
  EXPECT_EQ(log, (std::vector<std::string>{"lid:Awake", "lid:OnEnable"}));
  EXPECT_NEAR(a.transform().Find("lid")->gameObject().transform().forward().x, 1.0f, 1e-5f);
}

// Warms up in pieces, a checkpoint after each, as the UI lays out its texts.
struct WarmingSystem : engine::WorldSystem {
  explicit WarmingSystem(engine::World&) {}
  void WarmUp() override {
    for (int i = 0; i < 4; ++i) {
      if (log) log->push_back("warm-up");
      engine::World::Checkpoint();
    }
  }
  std::vector<std::string>* log = nullptr;
};

// A staged load on a clock that advances one unit per object or component made: the scene of five
// objects with a probe each is built over frames against a slice of three units.
class StagedSceneTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    world.System<WarmingSystem>().log = &log;
    engine::SceneManager::Register("Staged", 2, [this](engine::World& w) {
      seenFromBuilder.push_back(w.Find("first") != nullptr);
      seenKeptFromBuilder = w.Find("kept") != nullptr;
      w.ApplyWhenShown([this] { log.push_back("applied"); });
      // Another thread's checkpoint is not the builder's: it must not switch the build's stack.
      std::thread([] { engine::World::Checkpoint(); }).join();
      for (int i = 0; i < 5; ++i) w.CreateGameObject("staged" + std::to_string(i)).AddComponent<Probe>(log, "staged");
      for (Probe* p : w.FindObjectsOfType<Probe>(true)) probesSeenByBuilder.push_back(p->gameObject().name());
    });
    engine::SceneManager::LoadScene("First");
    Frames(1);
    world.SetStagedLoads(3, [this] { return ++clock; });
  }
  double clock = 0;
  std::vector<bool> seenFromBuilder;
  std::vector<std::string> probesSeenByBuilder;
  bool seenKeptFromBuilder = false;
};

TEST_F(StagedSceneTest, TheOldSceneRunsWhileTheNewOneIsBuiltUnseenThenHeldFramesSwitchThemAsAWholeLoadWould) {
  engine::GameObject& kept = Make("kept");
  auto& keptProbe = kept.AddComponent<Probe>(log, "kept");
  engine::DontDestroyOnLoad(&kept);
  auto* first = world.Find("first")->GetComponent<Probe>();
  std::vector<std::string> loaded;
  auto listening = world.sceneLoaded.Add([&](const std::string& n) { loaded.push_back(n); });
  Frames(1);
  log.clear();

  engine::SceneManager::LoadScene("Staged");
  int buildFrames = 0, heldFrames = 0, firstUpdates = 0, keptUpdates = 0;
  const auto frameCount = [this] { return world.clock().frameCount; };
  while ((buildFrames == 0 || world.stagingScene()) && buildFrames + heldFrames < 40) {
    const int firstBefore = first->updates, keptBefore = keptProbe.updates;
    const auto countBefore = frameCount();
    Frames(1);
    if (world.heldFrame()) {
      ++heldFrames;
      EXPECT_EQ(keptProbe.updates, keptBefore) << "a held frame runs nothing but the switch";
      EXPECT_EQ(frameCount(), countBefore) << "and its clock stands still";
      continue;
    }
    ASSERT_EQ(heldFrames, 0) << "once held, frames stay held until the new scene has started";
    ++buildFrames;
    firstUpdates += first->updates - firstBefore;
    keptUpdates += keptProbe.updates - keptBefore;
    if (!log.empty() || world.switchingScene()) {
      // The frame whose slice ended the build began the switch (its slice may end before the first
      // piece of it).
      if (!log.empty()) {
        EXPECT_EQ(log.front(), "first:OnDisable")
            << "nothing of the new scene wakes or applies before the switch";
      }
      continue;
    }
    // Outside the builder the new scene does not exist yet, and the old one is still the scene.
    EXPECT_EQ(world.Find("staged0"), nullptr);
    EXPECT_EQ(world.FindObjectOfType<Probe>(true), first);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "First");
  }
  ASSERT_FALSE(world.stagingScene());
  EXPECT_GT(buildFrames, 1);
  EXPECT_GT(heldFrames, 1);
  EXPECT_EQ(world.lastLoadSlices(), buildFrames + heldFrames);
  EXPECT_EQ(firstUpdates, buildFrames) << "the old scene ran in every frame of the build";
  EXPECT_EQ(keptUpdates, buildFrames);
  // The builder saw its own objects and the kept ones, never the old scene's.
  EXPECT_EQ(seenFromBuilder, (std::vector<bool>{false}));
  EXPECT_TRUE(seenKeptFromBuilder);
  EXPECT_EQ(probesSeenByBuilder,
            (std::vector<std::string>{"kept", "staged0", "staged1", "staged2", "staged3", "staged4"}));
  // The old scene goes, what the builder set for the process applies, the new scene wakes in
  // creation order, then starts: the order of a whole load and the frame after it.
  std::vector<std::string> expected{"first:OnDisable", "first:OnDestroy", "applied"};
  for (int i = 0; i < 5; ++i) expected.insert(expected.end(), {"staged:Awake", "staged:OnEnable"});
  for (int i = 0; i < 5; ++i) expected.push_back("staged:Start");
  // Then the systems warm up, still held.
  for (int i = 0; i < 4; ++i) expected.push_back("warm-up");
  EXPECT_EQ(log, expected);
  EXPECT_EQ(loaded, (std::vector<std::string>{"Staged"}));
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "Staged");

  Frames(1);
  EXPECT_FALSE(world.heldFrame());
  EXPECT_EQ(world.Find("first"), nullptr);
  const Probe& probe = *world.Find("staged4")->GetComponent<Probe>();
  EXPECT_EQ(probe.updates, 1) << "the first frame after runs as usual";
  EXPECT_EQ(std::count(log.begin(), log.end(), "staged:Start"), 5) << "no second Start";
  // Though it passes no time: its physics waits a frame.
  EXPECT_EQ(world.clock().deltaTime, 0);
  EXPECT_EQ(probe.fixedUpdates, 0);
  // The next passes one frame at most, however long the first picture took to put up (two fixed
  // steps of 8 ms, not twenty-five of a 0.2 s catch-up); after that the usual cap holds again.
  Frames(1, 0.25);
  EXPECT_NEAR(world.clock().deltaTime, kFrame, 1e-9);
  EXPECT_EQ(probe.fixedUpdates, 2);
  Frames(1, 0.25);
  EXPECT_NEAR(world.clock().deltaTime, engine::Clock::kMaximumDeltaTime, 1e-9);
  EXPECT_EQ(probe.fixedUpdates, 2 + 25);
}

TEST_F(StagedSceneTest, ALoadAskedForDuringAStagedBuildFollowsItAndAWorldGoingAwayFinishesIt) {
  engine::SceneManager::LoadScene("Staged");
  Frames(1);
  ASSERT_TRUE(world.stagingScene());
  engine::SceneManager::LoadScene("Second");
  for (int i = 0; i < 40 && (world.stagingScene() || engine::SceneManager::activeSceneName() != "Second"); ++i)
    Frames(1);
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "Second");
  EXPECT_EQ(world.Find("staged0"), nullptr);
  EXPECT_EQ(std::count(log.begin(), log.end(), "staged:Awake"), 5) << "Staged was built and shown first";

  // Quitting half way through a build: the build finishes so everything it made is destroyed.
  log.clear();
  {
    engine::World other;
    other.SetStagedLoads(3, [this] { return ++clock; });
    other.RequestSceneLoad("Staged");
    other.Step(kFrame);
    ASSERT_TRUE(other.stagingScene());
  }
  EXPECT_EQ(std::count(log.begin(), log.end(), "staged:OnDestroy"), 5);
}
