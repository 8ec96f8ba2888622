/*
 * Reads sign-in, achievements and leaderboard scores through scripts, with the local game services
 * installed in place of a real platform service. A second test checks which opened addresses
 * become event lines. The connection flag and the installed services are global, so the fixture
 * puts them back around each test.
 */
#include <gtest/gtest.h>

#include "app/QueriesFixture.h"
#include "app/ServicesQueries.h"
#include "engine/platform/Device.h"
#include "engine/sdk/LocalGameServices.h"
#include "engine/sdk/Services.h"
#include "services/GameServicesManager.h"

namespace freekick {
namespace {

class ServicesQueriesTest : public QueriesFixture {
 protected:
  void SetUp() override {
    QueriesFixture::SetUp();
    RegisterServicesQueries();
    GameServicesManager::isConnected = false;
  }
  void TearDown() override {
    GameServicesManager::isConnected = false;
    // The services are reset before the base fixture lets go of the data folder.
    engine::sdk::Services::Reset();
    QueriesFixture::TearDown();
  }
};

TEST_F(ServicesQueriesTest, AchievementsAndBestScoresAreReadFromTheLocalGameServices) {
  auto local = std::make_unique<engine::sdk::LocalGameServices>(engine::sdk::LocalGameServices::Settings{
      .signInSucceeds = true, .signInDelay = 0, .file = "gameservices.json"});
  // Taken before the move: ownership passes to Services but the object stays where it is, so the
  // reference holds until Reset.
  engine::sdk::LocalGameServices& services = *local;
  engine::sdk::Services::Install(std::move(local));
  // Signed out, an achievement still reads as False, while a leaderboard has no score and reads
  // none.
  EXPECT_EQ(Run("expect signedIn == False\nexpect achievement stage1 == False\nexpect leaderboard rank == none\n"),
            0)
      << err.str();
  services.Authenticate();
  // Sign-in finishes while frames run, even with no delay. The limit of 5 keeps a failed sign-in
  // from looping forever.
  for (int i = 0; i < 5 && !services.isAuthenticated(); ++i) app.RunFrame();
  ASSERT_TRUE(services.isAuthenticated());
  GameServicesManager::isConnected = true;
  services.ReportProgress("stage1", 100);
  services.ReportScore(640, "rank");
  // The later, lower score must not replace the best one, so the query still gives 640.
  services.ReportScore(420, "rank");
  EXPECT_EQ(Run("expect signedIn == True\nexpect achievement stage1 == True\nexpect achievement stage2 == False\n"
                "expect leaderboard rank == 640\n"),
            0)
      << err.str();
}

TEST_F(ServicesQueriesTest, EveryAddressTheGameAsksToOpenIsAnEventLineAndNothingElseIs) {
  // No script is run; building the runner is enough for opened addresses to reach out.
  ScenarioRunner runner(app, out, err);
  engine::Device::OpenURL("https://store.test/details?id=com.freekick.game");
  engine::Device::OpenURL("file:///etc/passwd");
  // An exact match, so the file address must have added nothing.
  EXPECT_EQ(out.str(), "{\"event\":\"openUrl\",\"url\":\"https://store.test/details?id=com.freekick.game\"}\n");
}

}  // namespace
}  // namespace freekick
