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
