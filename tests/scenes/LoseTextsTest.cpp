/*
 * Opens the lose panel at four scores against a target of 120 and checks its title and body in the
 * shipped phrases. The asset root, data folder, preferences and current level are global, so the
 * test points them at its own values and puts them back at the end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/SentencesReader.h"
#include "engine/TempDir.h"
#include "engine/core/Engine.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Text.h"
#include "play/GameManager.h"
#include "play/LevelInfo.h"
#include "scenes/LoseTexts.h"

namespace freekick {
namespace {

// The lose screen's words against the shipped phrase file, for how far the attempt got.
TEST(LoseTextsTest, TheWordsFollowTheScoreAgainstTheTarget) {
  const char* shipped = std::getenv("FREEKICK_ASSETS");
  if (!shipped) GTEST_SKIP() << "FREEKICK_ASSETS names the built assets when run by ctest";
  testing_support::TempDir data;
  const auto savedRoot = engine::Assets::root();
  engine::Assets::SetRoot(shipped);
  engine::Files::SetDataDir(data.path());
  engine::Preferences::Reload();
  {
    // The inner block destroys the world before the folders are switched back.
    engine::World world;
    world.CreateGameObject("Dictionary").AddComponent<SentencesReader>();
    world.Step(1.0 / 60);
    ASSERT_TRUE(SentencesReader::instance && SentencesReader::instance->dictLoaded);
    LevelInfo level;
    level.scoreTarget = 120;
    GameManager::currentLevel = &level;
    engine::GameObject& screen = world.CreateGameObject("LosePanel");
    // Closed before the component is added, so its texts are wired before it first opens; each
    // reopening writes the words anew.
    screen.SetActive(false);
    auto& texts = screen.AddComponent<LoseTexts>();
    texts.title = &world.CreateGameObject("Title", &screen.transform()).AddComponent<engine::Text>();
    texts.body = &world.CreateGameObject("Body", &screen.transform()).AddComponent<engine::Text>();
    struct Case {
      int score;
      const char* title;
      const char* body;
    } cases[] = {{0, "No goal this time", "bend the ball"},
                 {40, "Keep practising!", "80 more points"},
                 {60, "So close!", "60 more points"},
                 {110, "So close!", "10 more points"}};
    // The body names the points still missing, 120 - 40 = 80, and a score of 60, half the target,
    // already counts as close.
    for (const Case& c : cases) {
      SCOPED_TRACE(c.score);
      GameManager::SetCurrentScore(c.score);
      screen.SetActive(true);
      EXPECT_EQ(texts.title->text(), c.title);
      EXPECT_NE(texts.body->text().find(c.body), std::string::npos) << texts.body->text();
      screen.SetActive(false);
    }
    // The level is a local of this block, so the global pointer must be cleared before it dies.
    GameManager::currentLevel = nullptr;
    GameManager::SetCurrentScore(0);
  }
  engine::Files::ResetDataDir();
  // Reloaded after the folder is reset, to drop values read from the temporary one.
  engine::Preferences::Reload();
  engine::Assets::SetRoot(savedRoot);
}

}  // namespace
}  // namespace freekick
