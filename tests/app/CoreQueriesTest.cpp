/*
 * Runs short scripts against the core queries and compares the exit code, the error text and the
 * state left in the wallet, the preferences and the data folder. The fixture first sets up a fresh
 * data folder, then registers the queries that the scripts name. Exit code 1 stands for an
 * expectation that failed and 2 for a line that could not be carried out.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/CoreQueries.h"
#include "app/QueriesFixture.h"
#include "app/ScenarioRunner.h"
#include "core/GuiManager.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"

namespace freekick {
namespace {

class CoreQueriesTest : public QueriesFixture {
 protected:
  void SetUp() override {
    QueriesFixture::SetUp();
    RegisterCoreQueries();
  }
};

TEST_F(CoreQueriesTest, SettingABalanceGoesThroughTheWalletAndAnnouncesIt) {
  int announced = 0;
  // The event is static and the handler holds a reference to a local, so it must be removed before
  // the test returns.
  auto sub = GuiManager::OnChangeHardCoins.Add([&] { ++announced; });
  EXPECT_EQ(Run("set hardCoins 15\nexpect hardCoins == 15\n"), 0) << err.str();
  GuiManager::OnChangeHardCoins.Remove(sub);
  EXPECT_EQ(announced, 1);
}

TEST_F(CoreQueriesTest, BadValuesAndRefusedKeysAreScriptErrors) {
  for (const char* script :
       {"set coins many\n", "set lives 1.5\n", "set save ../coins 3\n", "set save a/b 3\n"}) {
    SCOPED_TRACE(script);
    // err gathers text across runs; without clearing it, an earlier script's message could satisfy
    // the check.
    err.str("");
    EXPECT_EQ(Run(script), 2);
    EXPECT_NE(err.str().find("cannot set"), std::string::npos) << err.str();
  }
  // Had "../coins" been taken as a path, the file would have landed one level above the data
  // folder.
  EXPECT_FALSE(engine::Files::Exists(dir.path().parent_path() / "coins.dat"));
}

TEST_F(CoreQueriesTest, AKeyNeverWrittenHasNoValueAndPreferencesKeepTheirType) {
  // A missing value does not pass for False: the expectation fails, but the script itself is
  // sound, so the code is 1.
  EXPECT_EQ(Run("expect save fingerEnd == False\n"), 1);
  EXPECT_NE(err.str().find("(not available)"), std::string::npos);

  engine::Preferences::SetFloat("volume", 0.25f);
  engine::Preferences::SetString("adsVarlopList", "7");
  EXPECT_EQ(Run("set pref volume 0.5\nexpect pref volume == 0.5\n"
                "set pref adsVarlopList 8\nexpect pref adsVarlopList == 8\n"),
            0)
      << err.str();
  EXPECT_FLOAT_EQ(engine::Preferences::GetFloat("volume"), 0.5f);
  EXPECT_EQ(engine::Preferences::GetString("adsVarlopList"), "8");
  engine::Preferences::SetInt("LanguageSelected", 1);
  // The preference holds an int, so a word is refused and the old 1 stays.
  EXPECT_EQ(Run("set pref LanguageSelected Spanish\n"), 2);
  EXPECT_EQ(engine::Preferences::GetInt("LanguageSelected"), 1);
}

}  // namespace
}  // namespace freekick
